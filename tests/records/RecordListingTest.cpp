/*
 * Checks the text and the exit code that ListStoredRecords gives for a data folder. The first test
 * fills a store with documents in different upload states, lets go of it, lists the folder and
 * compares the lines. The second passes folders that are missing, of the wrong kind or empty. Both
 * work in a TempDir of their own, so no records carry over from one test to the other.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/GameData.h"
#include "records/RecordListing.h"
#include "support/TestApp.h"

namespace {
// Uses EXPECT_EQ because an ASSERT needs a function that returns void. After a wrong exit code the
// caller still gets the text, so its own comparison shows what was printed.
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
    // One round won by each player and a tie, so nobody won: winner_player 0 has to be listed as
    // "winner draw". The older record has -1 for both scores of its third round, which is listed
    // as "-".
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
        // The block ends the store's life before the listing reads the same file. The number after
        // the fields sets the order: 2000, 1000, 500 and 400 put b first, then a, refused and
        // kept.
        DocumentStore store;
        ASSERT_TRUE(store.Open(DocumentStore::DefaultFile(dir.path())));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "a", ToDocumentFields(older), 1000));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "b", ToDocumentFields(newer), 2000));
        // With 3000 this document would be the top line if the listing did not keep to one
        // collection.
        ASSERT_TRUE(store.Insert("elsewhere", "c", {}, 3000));
        ASSERT_TRUE(store.MarkUploaded(CloudStoreManager::kCollection, "a"));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "refused", ToDocumentFields(newer), 500));
        ASSERT_TRUE(
            store.MarkRefused(CloudStoreManager::kCollection, "refused", "HTTP 400 INVALID_ARGUMENT"));
        ASSERT_TRUE(store.Insert(CloudStoreManager::kCollection, "kept", ToDocumentFields(older), 400,
                                 /*forUpload=*/false));
    }
    std::istringstream lines(Listing(dir.path()));
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) {
        // Cuts off the part that depends on the time zone: 19 characters of date and time and 2
        // more before the factions. The length is checked first because substr throws when its
        // start lies past the end.
        ASSERT_GT(line.size(), 21u) << line;  // each line starts with the local date "YYYY-MM-DD HH:MM:SS"
        got.push_back(line.substr(21));
    }
    EXPECT_EQ(
        got,
        (std::vector<std::string>{
            "SK vs ZA  1:2  2:1  5:5  winner draw  timed  queued",
            "MO vs NG  10:8  9:7  -  winner player 1 (MO)  untimed  uploaded",
            "SK vs ZA  1:2  2:1  5:5  winner draw  timed  refused by the store (HTTP 400 INVALID_ARGUMENT)",
            "MO vs NG  10:8  9:7  -  winner player 1 (MO)  untimed  on this device only",
        }))
        << "only gamesData documents, newest first";
}

TEST(RecordListing, AFolderThatIsMissingOrNotAFolderIsAnErrorNotAnEmptyHistory) {
    TempDir dir;
    struct Case {
        std::filesystem::path folder;
        int exitCode;
        std::string says;
    };
    // A mistyped path must not look like an empty history, so it gives exit code 1 and names the
    // folder. /dev/null exists but is no directory, which needs its own message. The existing
    // empty folder is the contrast: exit code 0.
    const Case cases[] = {
        {dir.path() / "mistyped", 1,
         "The data folder " + (dir.path() / "mistyped").string() + " does not exist.\n"},
        {"/dev/null", 1, "/dev/null is not a folder.\n"},
        {dir.path(), 0, "No match records are stored.\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(ListStoredRecords(c.folder, out), c.exitCode) << c.folder;
        EXPECT_EQ(out.str(), c.says);
    }
}
}  // namespace
