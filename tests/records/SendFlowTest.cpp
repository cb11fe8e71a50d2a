/*
 * Tests how round totals become a match record, when that record is offered and what is stored
 * after the players agree. A table gives the rounds played, the expected scores and winner, and
 * the text of the offer. Each case goes through NewGame, NextRound and SendData, and then through
 * the confirm, faction and thanks panels if the offer appears. Two further tests cover declining
 * the offer and the details filled in when a record is completed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/RecordsFixture.h"

namespace {
const std::string kPanels = "Pages/Vesk/";
const std::string kConfirm = kPanels + "PanelPotvrzeniOdeslani";
const std::string kFactions = kPanels + "PanelVyberFrakce";
const std::string kThanks = kPanels + "PanelDekovani";

// A missing field and one of another type both give -999. It must differ from -1, which is a
// regular stored value for a round that was not played.
long long IntegerField(const StoredDocument& d, const char* name) {
    const StoreValue* v = FindStoreField(d.fields, name);
    return v && v->type == StoreValue::Type::Integer ? v->integer : -999;
}

// endedRounds and atNewMatch are the input, the rest is expected. For a case that is not offered,
// the test returns before it looks at winner, winningFaction and offerTotals.
struct RoundCase {
    const char* name;
    bool timed;
    std::vector<std::pair<int, int>> endedRounds;  // through NextRound
    std::pair<int, int> atNewMatch;                // the board's totals when the next match is started
    bool offered;
    bool player2PicksFirst;
    std::array<int, 6> scores;  // as recorded
    int winner;
    const char* winningFaction;  // "" when nobody won
    const char* offerTotals;     // what the offer shows of the match
};

// Rounds won decide, not points. In NewMatchInRoundTwo the scores are 3:11 and 4:2, which is 7:13
// in points but one round each, so a draw. A tied round counts for nobody: 10:8, 9:7 and 0:0 is
// two rounds to none for player 1. A match needs a second round to be offered, and a result after
// three ended rounds changes nothing: 7:8 is absent from the last case's scores.
const RoundCase kCases[] = {
    {"DrawnOnRoundsWon",
     false,
     {{10, 8}, {7, 9}},
     {12, 12},
     true,
     false,
     {10, 8, 7, 9, 12, 12},
     0,
     "",
     "Kolo 1:  10 : 8\nKolo 2:  7 : 9\nKolo 3:  12 : 12\nZápas skončil remízou"},
    {"NewMatchAtZeroInRoundThree",
     false,
     {{10, 8}, {9, 7}},
     {0, 0},
     true,
     false,
     {10, 8, 9, 7, 0, 0},
     1,
     "MO",
     "Kolo 1:  10 : 8\nKolo 2:  9 : 7\nKolo 3:  0 : 0\nZápas vyhrál hráč 1"},
    {"NewMatchInRoundOne", false, {}, {5, 3}, false, false, {5, 3, -1, -1, -1, -1}, 0, "", ""},
    {"NewMatchInRoundTwo",
     true,
     {{3, 11}},
     {4, 2},
     true,
     true,
     {3, 11, 4, 2, -1, -1},
     0,
     "",
     "Kolo 1:  3 : 11\nKolo 2:  4 : 2\nZápas skončil remízou"},
    {"PlayerTwoPicksFirstAndWins",
     true,
     {{1, 2}, {3, 4}},
     {9, 8},
     true,
     true,
     {1, 2, 3, 4, 9, 8},
     2,
     "SK",
     "Kolo 1:  1 : 2\nKolo 2:  3 : 4\nKolo 3:  9 : 8\nZápas vyhrál hráč 2"},
    {"FourthResultIsNotOffered",
     false,
     {{1, 2}, {3, 4}, {5, 6}},
     {7, 8},
     false,
     false,
     {1, 2, 3, 4, 5, 6},
     0,
     "",
     ""},
};

// Names the case in test listings, instead of the bytes of the struct.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundSequences : public testing::TestWithParam<RoundCase> {};

// Calls the manager directly for the rounds, as the board would, and uses taps for the panels.
TEST_P(RoundSequences, RecordOfferAndSentDocument) {
    const RoundCase& c = GetParam();
    RecordsApp app;
    GameDataManager& records = app.records();
    records.NewGame(c.timed);
    for (auto [p1, p2] : c.endedRounds) records.NextRound(p1, p2);
    // Passes the totals of the round still being played, which no NextRound has recorded yet. For
    // {10, 8}, {7, 9} and then 12:12 they fill the third pair.
    records.SendData(c.atNewMatch.first, c.atNewMatch.second);

    const GameData& d = records.Data();
    EXPECT_EQ((std::array<int, 6>{d.round1_player1_score, d.round1_player2_score, d.round2_player1_score,
                                  d.round2_player2_score, d.round3_player1_score, d.round3_player2_score}),
              c.scores);
    EXPECT_EQ(app.at(kConfirm).activeSelf(), c.offered);
    if (!c.offered) {
        // A few frames so that a record sent by mistake could show up before the store is found
        // empty.
        app.frames(2);
        EXPECT_TRUE(app.storedRecords().empty());
        return;
    }

    EXPECT_EQ(app.at(kConfirm + "/Box/Skore").GetComponent<engine::Text>()->text, c.offerTotals);
    app.tap(kConfirm + "/Box/BtnPoslat");
    EXPECT_FALSE(app.at(kConfirm).activeSelf());
    ASSERT_TRUE(app.at(kFactions).activeInHierarchy());
    // Player 1 takes MO and player 2 takes SK in both orders, so the factions expected below do
    // not depend on who picks first.
    const char* first = c.player2PicksFirst ? "/VyberFrakce2/BtnSK" : "/VyberFrakce1/BtnMO";
    const char* second = c.player2PicksFirst ? "/VyberFrakce1/BtnMO" : "/VyberFrakce2/BtnSK";
    app.tap(kFactions + first);
    EXPECT_TRUE(app.at(kFactions).activeSelf()) << "one pick does not send";
    // With one faction known the record is incomplete, so nothing may have reached the store.
    EXPECT_TRUE(app.storedRecords().empty());
    app.tap(kFactions + second);
    EXPECT_FALSE(app.at(kFactions).activeSelf());
    EXPECT_TRUE(app.at(kThanks).activeSelf());

    // The next match starts right away with the other kind of timing; the sent record keeps its own.
    records.NewGame(!c.timed);
    // Waits for the log entry rather than a number of frames. The new match has already reset the
    // manager by then, so the document can be right only if the sent record was kept apart from
    // it.
    ASSERT_TRUE(app.framesUntil([&] { return app.logged("Updated gamesData"); }));
    auto docs = app.storedRecords();
    ASSERT_EQ(docs.size(), 1u);
    const StoredDocument& doc = docs[0];
    const char* scoreNames[] = {"round1_player1_score", "round1_player2_score", "round2_player1_score",
                                "round2_player2_score", "round3_player1_score", "round3_player2_score"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(IntegerField(doc, scoreNames[i]), c.scores[i]) << scoreNames[i];
    EXPECT_EQ(IntegerField(doc, "winner_player"), c.winner);
    EXPECT_EQ(*FindStoreField(doc.fields, "player1_faction"), StoreValue::Text("MO"));
    EXPECT_EQ(*FindStoreField(doc.fields, "player2_faction"), StoreValue::Text("SK"));
    // The winning faction follows from the winner's number and the picks: winner 1 gives MO,
    // winner 2 gives SK and 0 leaves it without a faction.
    EXPECT_EQ(*FindStoreField(doc.fields, "winning_faction"), StoreValue::Text(c.winningFaction));
    // This is the field that the NewGame call with the opposite timing would have spoiled.
    EXPECT_EQ(*FindStoreField(doc.fields, "is_timed_game"), StoreValue::Boolean(c.timed));

    app.tap(kThanks + "/Box/BtnZavrit");
    EXPECT_FALSE(app.at(kThanks).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(SendFlow, RoundSequences, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SendFlow, FirstRunHidesThePanelsAndDeclineStoresNothing) {
    RecordsApp app;
    for (const auto& panel : {kConfirm, kFactions, kThanks})
        EXPECT_FALSE(app.at(panel).activeSelf()) << panel;
    EXPECT_EQ(app.records().Data(), GameData{});
    EXPECT_EQ(app.records().GameRound(), 0);

    // One ended round and a second result are enough for an offer, so there is something to
    // decline.
    app.records().NextRound(10, 8);
    app.records().SendData(9, 7);
    app.tap(kConfirm + "/Box/BtnNeposlat");
    EXPECT_FALSE(app.at(kConfirm).activeSelf());
    // Declining ends the flow; the faction choice must not follow.
    EXPECT_FALSE(app.at(kFactions).activeSelf());
    app.frames(3);
    EXPECT_FALSE(app.logged("Updated gamesData"));
    EXPECT_TRUE(app.storedRecords().empty());
}

TEST(SendFlow, CompletedRecordCarriesBuildAndDevice) {
    AppConfig config;
    config.testBuild = true;
    RecordsApp app(config);
    app.platform.version = "2.4.1";
    // A lower bound for the record's date, taken before completion so that the comparison cannot
    // fail on timing.
    auto before = std::chrono::system_clock::now();
    app.records().NextRound(1, 0);
    app.records().NextRound(1, 0);
    // Fills in version, test flag, device and date without going through the panels or the store.
    // The version was set after the app was built, so it has to be read at this point and not at
    // the start.
    app.records().completeGameData();
    const GameData& d = app.records().Data();
    EXPECT_EQ(d.app_version, "2.4.1");
    EXPECT_TRUE(d.is_test);
    EXPECT_EQ(d.device_id, "Unsupported Platform");
    ASSERT_TRUE(d.date.has_value());
    EXPECT_GE(*d.date, before);
    EXPECT_EQ(d.winner_player, 1);

    // The device id depends on the platform kind at the moment of the call: the same app first
    // gives "Unsupported Platform" and now the platform's own id.
    app.platform.platformKind = "Android";
    EXPECT_EQ(app.records().GetDeviceId(), "test-device");
}
}  // namespace
