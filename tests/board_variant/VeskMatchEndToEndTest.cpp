// Whole matches played the way players at a table would: through the menu, the coin panel, drags from the
// tray, the editor and the record panels, with the live-score service and the document store for real.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/FullAppFixture.h"
#include "board_variant/VeskManager.h"
#include "match_aids/TimerManager.h"
#include "net/DocumentStore.h"

using GameState = Konstanty::GameState;

namespace {
const std::string kPage = "Pages/Vesk/";
const std::string kTray = kPage + "EffectsTray/TrayContent/";
const std::string kEditor = kPage + "CardEditPanel/Box/";

std::string RowArea(int row) {
    std::string half = row < 3 ? "Player1Rows" : "Player2Rows";
    return kPage + half + "/Row" + std::to_string(row) + "/DropArea";
}

class Match : public FullApp {
  public:
    // A new card on `row`, its base strength set by dragging the slider to a toggle's column, then closed.
    void LayNewCard(int row, const std::string& sliderTo) {
        app.tap(kPage + "BtnEfekty");
        app.drag(kTray + "NovaKarta", RowArea(row));
        app.drag(kEditor + "SilaSlider", kEditor + sliderTo);
        app.tap(kEditor + "Zavrit");
    }
    void LayLastCard(int row) {
        app.tap(kPage + "BtnEfekty");
        app.drag(kTray + "PosledniKarta", RowArea(row));
    }
    int Total(int player) {
        app.advance(0.2);  // any delayed recount has run
        auto& label = app.at(kPage + "CenterPanel/Player" + std::to_string(player) + "Sum/Sum");
        return std::stoi(label.GetComponent<engine::Text>()->text);
    }
    void EndRound() {
        OpenVeskSubMenu();
        app.tap("NabidkaVesk/MenuBtnNoveKolo");
        app.advance(0.2);
        app.tap(kPage + "RoundResult");  // the players go on past the round's result
    }
};

const StoreValue* Field(const StoredDocument& d, const char* name) {
    const StoreValue* v = FindStoreField(d.fields, name);
    EXPECT_NE(v, nullptr) << name;
    static const StoreValue none;
    return v ? v : &none;
}
}  // namespace

TEST(VeskMatchEndToEnd, UntimedMatchOfThreeRoundsEndsAsOneDocument) {
    Match m;
    auto& vesk = *VeskManager::instance;
    m.app.tap("MenuBar/BtnVesk");
    m.TossCoin();
    ASSERT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND);

    int scores[3][2];
    // Round 1: one card each; player 2 stronger.
    m.LayNewCard(0, "Quen");
    m.LayNewCard(4, "Povzbuzeni");
    scores[0][0] = m.Total(1), scores[0][1] = m.Total(2);
    ASSERT_GT(scores[0][0], 0);
    ASSERT_GT(scores[0][1], scores[0][0]);
    m.EndRound();
    EXPECT_EQ(m.Total(1), 0) << "the board is cleared between rounds";
    EXPECT_EQ(m.Total(2), 0);

    // Round 2: two cards for player 1 only.
    m.LayNewCard(1, "Quen");
    m.LayLastCard(2);
    scores[1][0] = m.Total(1), scores[1][1] = m.Total(2);
    ASSERT_GT(scores[1][0], 0);
    ASSERT_EQ(scores[1][1], 0);
    m.EndRound();
    ASSERT_EQ(vesk.ActualGameState(), GameState::THIRD_ROUND);

    // Round 3: player 2 again.
    m.LayNewCard(5, "Povzbuzeni");
    m.LayNewCard(3, "Povzbuzeni");
    scores[2][0] = m.Total(1), scores[2][1] = m.Total(2);
    ASSERT_GT(scores[2][1], scores[2][0]);

    // A new match: the record is offered, sent, and both players pick their factions.
    m.OpenVeskSubMenu();
    m.app.tap("NabidkaVesk/BtnNovaHra");
    m.app.tap(kPage + "PanelPotvrzeniOdeslani/Box/BtnPoslat");
    m.app.tap(kPage + "PanelVyberFrakce/VyberFrakce1/BtnMO");
    m.app.tap(kPage + "PanelVyberFrakce/VyberFrakce2/BtnSK");
    EXPECT_TRUE(m.app.at(kPage + "PanelDekovani").activeInHierarchy());
    m.app.tap(kPage + "PanelDekovani/Box/BtnZavrit");
    EXPECT_EQ(vesk.ActualGameState(), GameState::COIN_FLIP);
    EXPECT_EQ(m.Total(1), 0);
    EXPECT_EQ(m.Total(2), 0);

    for (int i = 0; i < 400 && !m.app.logged("Updated gamesData"); ++i) {
        m.app.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(m.app.logged("Updated gamesData"));

    DocumentStore store;
    ASSERT_TRUE(store.Open(DocumentStore::DefaultFile(m.app.dataDir()), DocumentStore::Mode::ReadOnly))
        << store.error();
    auto docs = store.List("gamesData").value();
    ASSERT_EQ(docs.size(), 1u);
    const StoredDocument& d = docs[0];
    const char* names[3][2] = {{"round1_player1_score", "round1_player2_score"},
                               {"round2_player1_score", "round2_player2_score"},
                               {"round3_player1_score", "round3_player2_score"}};
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 2; ++p) EXPECT_EQ(Field(d, names[r][p])->integer, scores[r][p]) << names[r][p];
    EXPECT_EQ(Field(d, "winner_player")->integer, 2);
    EXPECT_EQ(Field(d, "player1_faction")->text, "MO");
    EXPECT_EQ(Field(d, "player2_faction")->text, "SK");
    EXPECT_EQ(Field(d, "winning_faction")->text, "SK");
    EXPECT_FALSE(Field(d, "is_timed_game")->boolean());
}

TEST(VeskMatchEndToEnd, TimedMatchGivesTheLeaderTheFirstMoveOfTheNextRound) {
    Match m;
    auto& vesk = *VeskManager::instance;
    m.app.tap("MenuBar/BtnVesk");
    m.OpenVeskSubMenu();
    m.app.tap("NabidkaVesk/BtnNovaCasovanaHra");
    m.TossCoin();
    ASSERT_EQ(vesk.ActualGameState(), GameState::TIMER_1);
    m.app.tap(kPage + "CountdownPanel/Box/BtnDone");
    ASSERT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND);

    TimerManager& clock = *vesk.TimeManager();
    // Player 2 leads round 1.
    m.LayNewCard(4, "Povzbuzeni");
    ASSERT_GT(m.Total(2), m.Total(1));
    // The clock runs: a tap on it starts the player to move's time.
    engine::Vec2 at = clock.object().worldBounds().Center();
    m.app.pointerDown(at);
    m.app.pointerUp(at);
    m.app.advance(3);
    EXPECT_TRUE(clock.IsClockRunning());

    m.EndRound();
    EXPECT_FALSE(clock.IsClockRunning()) << "ending the round stops the clock";
    EXPECT_FALSE(clock.IsPlayer1Turn()) << "the leader of round 1 moves first in round 2";
    EXPECT_EQ(vesk.ActualGameState(), GameState::TIMER_2);
    EXPECT_TRUE(m.app.at(kPage + "CountdownPanel").activeInHierarchy()) << "the countdown between rounds";
    m.app.tap(kPage + "CountdownPanel/Box/BtnDone");
    EXPECT_EQ(vesk.ActualGameState(), GameState::SECOND_ROUND);
}

TEST(VeskMatchEndToEnd, LiveScoreRequestsOfOneRound) {
    // Requests travel on several connections and may arrive in any order, so each step waits for its
    // request before the next one is made; the end of the round makes two at once.
    Match m;
    m.app.tap("MenuBar/BtnVesk");
    m.TossCoin();
    ASSERT_TRUE(m.WaitForLiveScore(2));  // start-up recount and the page's delayed recount
    m.liveScore.ClearRequests();

    m.app.tap(kPage + "BtnEfekty");
    m.app.drag(kTray + "NovaKarta", RowArea(0));  // the drop recounts: the new card starts at 0
    ASSERT_TRUE(m.WaitForLiveScore(1));
    m.app.drag(kEditor + "SilaSlider", kEditor + "Quen");
    m.app.tap(kEditor + "Zavrit");  // closing the editor recounts
    ASSERT_TRUE(m.WaitForLiveScore(2));
    int p1 = m.Total(1);
    m.EndRound();  // the new-game signal, and the delayed recount of the empty board
    ASSERT_TRUE(m.WaitForLiveScore(4));

    auto r = m.liveScore.requests();
    ASSERT_EQ(r.size(), 4u);
    for (auto& q : r) EXPECT_EQ(q.method, "PATCH");
    EXPECT_EQ(r[0].path, "/api/kardelka/score");
    EXPECT_EQ(r[0].body, R"({"scoreA":0,"scoreB":0})");
    EXPECT_EQ(r[1].path, "/api/kardelka/score");
    EXPECT_EQ(r[1].body, R"({"scoreA":)" + std::to_string(p1) + R"(,"scoreB":0})");
    std::multiset<std::string> last{r[2].path + " " + r[2].body, r[3].path + " " + r[3].body};
    EXPECT_EQ(last, (std::multiset<std::string>{"/api/kardelka/new-game {}",
                                                R"(/api/kardelka/score {"scoreA":0,"scoreB":0})"}));
}

// The round ended from the menu bar while the editor stayed open on a new card: the duplicate still lays the
// edited record in that card's row, on the cleared board of the next round.
TEST(VeskMatchEndToEnd, DuplicateAfterTheRoundEndedUnderTheEditor) {
    Match m;
    auto& vesk = *VeskManager::instance;
    m.app.tap("MenuBar/BtnVesk");
    m.TossCoin();
    m.app.tap(kPage + "BtnEfekty");
    m.app.drag(kTray + "NovaKarta", RowArea(1));
    m.app.drag(kEditor + "SilaSlider", kEditor + "Quen");
    m.app.tap(kEditor + "Pivo");
    const Konstanty::CardVesk edited = vesk.cardEdit->Card();
    ASSERT_GT(edited.ZakladniSila(), 0);

    m.EndRound();
    ASSERT_EQ(vesk.ActualGameState(), GameState::SECOND_ROUND);
    ASSERT_EQ(vesk.rows[1]->childCount(), 0u);
    ASSERT_TRUE(m.app.at(kPage + "CardEditPanel").activeInHierarchy());
    m.app.tap(kEditor + "Duplikovat");
    EXPECT_FALSE(m.app.at(kPage + "CardEditPanel").activeInHierarchy());
    ASSERT_EQ(vesk.rows[1]->childCount(), 1u);
    EXPECT_TRUE(vesk.rows[1]->child(0)->GetComponent<CardControllerVesk>()->Card().CompareValues(edited));
    EXPECT_EQ(m.Total(1), 2 * edited.ZakladniSila()) << "the copy counts, beer doubling its row";
}
