#include <gtest/gtest.h>

#include <sstream>

#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/GameData.h"
#include "records/RecordListing.h"
#include "support/TestApp.h"

namespace {
std::string Listing(const std::filesystem::path& dir) {
    std::ostringstream out;
    EXPECT_EQ(ListStoredRecords(dir, out), 0);
    return out.str();
}

TEST(RecordListing, NewestFirstWithRoundsWinnerTimingAndUploadState) {
    TempDir dir;
    EXPECT_EQ(Listing(dir.path()), "No match records are stored.\n");
    EXPECT_FALSE(std::filesystem::exists(DocumentStore::DefaultFile(dir.path())))
        << "listing creates nothing";

    // Built whole: member-by-member assignment of short texts trips a false g++ 12 warning.
    const GameData older{.date = {},
                         .app_version = {},
                         .player1_faction = "MO",
                         .player2_faction = "NG",
                         .winning_faction = "MO",
                         .winner_player = 1,
                         .round1_player1_score = 10,
                         .round1_player2_score = 8,
                         .round2_player1_score = 9,
                         .round2_player2_score = 7,
                         .round3_player1_score = -1,
                         .round3_player2_score = -1,
                         .is_test = false,
                         .device_id = {},
                         .is_timed_game = false};
    const GameData newer{.date = {},
                         .app_version = {},
                         .player1_faction = "SK",
                         .player2_faction = "ZA",
                         .winning_faction = {},
                         .winner_player = 0,
                         .round1_player1_score = 1,
                         .round1_player2_score = 2,
                         .round2_player1_score = 2,
                         .round2_player2_score = 1,
                         .round3_player1_score = 5,
                         .round3_player2_score = 5,
                         .is_test = false,
                         .device_id = {},
                         .is_timed_game = true};
    {
        DocumentStore store;
        ASSERT_TRUE(store.Open(DocumentStore::DefaultFile(dir.path())));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "a", ToDocumentFields(older), 1000));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "b", ToDocumentFields(newer), 2000));
        ASSERT_TRUE(store.Insert("elsewhere", "c", {}, 3000));
        ASSERT_TRUE(store.MarkUploaded(CloudStoreManager::kCollection, "a"));
    }
    std::istringstream lines(Listing(dir.path()));
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, third)) << "only gamesData documents";
    // Each line starts with the local date "YYYY-MM-DD HH:MM:SS".
    ASSERT_GT(first.size(), 21u);
    ASSERT_GT(second.size(), 21u);
    EXPECT_EQ(first.substr(21), "SK vs ZA  1:2  2:1  5:5  winner draw  timed  queued");
    EXPECT_EQ(second.substr(21), "MO vs NG  10:8  9:7  -  winner player 1 (MO)  untimed  uploaded");
}
}  // namespace
