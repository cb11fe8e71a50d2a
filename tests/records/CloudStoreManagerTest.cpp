#include <gtest/gtest.h>

#include "records/RecordsFixture.h"

namespace {
TEST(CloudStoreManager, SubmitCopiesTheRecordAndCompletesInsideAFrame) {
    RecordsApp app;
    ASSERT_TRUE(CloudStoreManager::instance);
    ASSERT_TRUE(CloudStoreManager::instance->db) << "opened when the screen tree first ran";

    GameData d;
    d.date = std::chrono::system_clock::time_point(std::chrono::milliseconds(1797973803120));
    d.app_version = "1.0";
    d.player1_faction = "MO";
    d.player2_faction = "ZA";
    d.winning_faction = "ZA";
    d.winner_player = 2;
    d.round1_player1_score = 10;
    d.round1_player2_score = 12;
    d.round2_player1_score = 3;
    d.round2_player2_score = 5;
    d.is_test = true;
    d.device_id = "Unsupported Platform";
    d.is_timed_game = true;
    // The record is wiped right after it is submitted, so the comparison with the stored document
    // needs this copy.
    const GameData sent = d;
    CloudStoreManager::instance->submitGame(d);
    d = GameData{};  // the flow resets its record at once

    // The document gets committed on the store's thread; the completion waits for the next frame.
    auto committed = [&] { return !app.storedRecords().empty(); };
    // Sleeps instead of running frames, for at most 500 times 2 ms, about a second. Because no
    // frame passes, the check that the completion is not logged yet has a definite answer.
    for (int i = 0; i < 500 && !committed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(committed());
    EXPECT_FALSE(app.logged("Updated gamesData"));
    ASSERT_TRUE(app.framesUntil([&] { return app.logged("Updated gamesData"); }));
    // A completion delivered twice would show up in these extra frames and raise the count above
    // 1.
    app.frames(3);
    EXPECT_EQ(app.platform.CountLog("Updated gamesData"), 1u);

    auto docs = app.storedRecords();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].fields, ToDocumentFields(sent));
    // Names are compared by position, so reordering the fields fails the test as well as renaming
    // them. The third round was never played here, yet its two scores are still among the 15
    // fields.
    const char* names[] = {"date",
                           "app_version",
                           "player1_faction",
                           "player2_faction",
                           "winning_faction",
                           "winner_player",
                           "round1_player1_score",
                           "round1_player2_score",
                           "round2_player1_score",
                           "round2_player2_score",
                           "round3_player1_score",
                           "round3_player2_score",
                           "is_test",
                           "device_id",
                           "is_timed_game"};
    ASSERT_EQ(docs[0].fields.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(docs[0].fields[i].name, names[i]);
    using T = StoreValue::Type;
    // Runs parallel to the names above: entry 5 is Integer for winner_player, entry 12 is Boolean
    // for is_test. A new field needs an entry in both arrays.
    const T types[] = {T::Timestamp, T::Text,    T::Text,    T::Text,    T::Text,
                       T::Integer,   T::Integer, T::Integer, T::Integer, T::Integer,
                       T::Integer,   T::Integer, T::Boolean, T::Text,    T::Boolean};
    for (size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(docs[0].fields[i].value.type, types[i]) << names[i];
    // The timestamp is kept in milliseconds since the epoch, the same number the record's date was
    // built from.
    EXPECT_EQ(docs[0].fields[0].value.integer, 1797973803120);
}

// The empty text for a draw differs from Null, so a draw can be told apart from a text that was
// never set. An unplayed round is stored as the score -1, not as Null or 0.
TEST(CloudStoreManager, UnsetTextsAndDateAreNullAndADrawHasTheEmptyWinningFaction) {
    auto fields = ToDocumentFields(GameData{});
    for (const char* name : {"date", "app_version", "player1_faction", "player2_faction", "device_id"})
        EXPECT_EQ(FindStoreField(fields, name)->type, StoreValue::Type::Null) << name;
    EXPECT_EQ(*FindStoreField(fields, "winning_faction"), StoreValue::Text(""));
    EXPECT_EQ(*FindStoreField(fields, "round3_player2_score"), StoreValue::Integer(-1));
}
}  // namespace
