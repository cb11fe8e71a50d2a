/*
 * Drives the whole app through a match, by taps on its buttons and by direct calls to VeskManager,
 * and checks which state each step leads to. A report goes in through ActionDone, from a test or
 * from the coin panel, the countdown and the end-round button, and the result is read back with
 * ActualGameState. The table test covers single reports, and the others cover what surrounds them:
 * panels, clock, countdown, score record, board and requests to the live score service. Each test
 * builds a FullApp first and only then takes VeskManager::instance, since the manager belongs to
 * that app.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board_variant/FullAppFixture.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerManager.h"
#include "records/GameDataManager.h"

using GameState = Konstanty::GameState;

namespace {
const char* Name(GameState s) {
    // The order must follow the enum, because Name uses the state's number as the index: TIMER_2
    // is 3, the number it also has in the save file. A new state needs its name at the same place.
    static const char* names[] = {"COIN_FLIP",    "TIMER_1", "FIRST_ROUND", "TIMER_2",
                                  "SECOND_ROUND", "TIMER_3", "THIRD_ROUND", "DATA_SENT"};
    return names[static_cast<int>(s)];
}
}  // namespace

// Every row of the match flow's table, reached through the reports that lead to its starting state.
TEST(VeskMatchFlow, StateTable) {
    // One row is one report: the reports in `before` bring a fresh match to the starting state,
    // then `report` is sent and the outcome compared. A starting state is thus never set directly,
    // and a row also depends on the rows that describe its way there.
    struct Case {
        bool timed;
        std::vector<GameState> before;  // reports that lead to the starting state
        GameState report;
        GameState expected;
        float countdown;     // seconds the countdown was started with, 0 = not started by this report
        bool endRoundShown;  // the end-round button afterwards
    };
    using S = GameState;
    // Example: in a timed match COIN_FLIP, TIMER_1, FIRST_ROUND lead to TIMER_1, FIRST_ROUND,
    // TIMER_2. The TIMER_1 report that follows gives SECOND_ROUND, so the same report ends
    // whichever of the three countdowns is on. In an untimed match it changes nothing.
    const std::vector<Case> cases = {
        {true, {}, S::COIN_FLIP, S::TIMER_1, 120, true},
        {false, {}, S::COIN_FLIP, S::FIRST_ROUND, 0, true},
        {true, {S::COIN_FLIP}, S::TIMER_1, S::FIRST_ROUND, 0, true},
        {true, {S::COIN_FLIP, S::TIMER_1, S::FIRST_ROUND}, S::TIMER_1, S::SECOND_ROUND, 0, true},
        {true,
         {S::COIN_FLIP, S::TIMER_1, S::FIRST_ROUND, S::TIMER_1, S::SECOND_ROUND},
         S::TIMER_1,
         S::THIRD_ROUND,
         0,
         false},
        {false, {}, S::TIMER_1, S::COIN_FLIP, 0, true},
        {false, {S::COIN_FLIP}, S::TIMER_1, S::FIRST_ROUND, 0, true},
        {true, {S::COIN_FLIP, S::TIMER_1}, S::FIRST_ROUND, S::TIMER_2, 90, true},
        {false, {S::COIN_FLIP}, S::FIRST_ROUND, S::SECOND_ROUND, 0, true},
        {true,
         {S::COIN_FLIP, S::TIMER_1, S::FIRST_ROUND, S::TIMER_1},
         S::SECOND_ROUND,
         S::TIMER_3,
         90,
         false},
        {false, {S::COIN_FLIP, S::FIRST_ROUND}, S::SECOND_ROUND, S::THIRD_ROUND, 0, false},
        {false, {S::COIN_FLIP, S::FIRST_ROUND}, S::DATA_SENT, S::COIN_FLIP, 0, true},
        {true, {S::COIN_FLIP, S::TIMER_1}, S::TIMER_2, S::FIRST_ROUND, 0, true},
        {false, {S::COIN_FLIP}, S::TIMER_3, S::FIRST_ROUND, 0, true},
        {false, {S::COIN_FLIP, S::FIRST_ROUND, S::SECOND_ROUND}, S::THIRD_ROUND, S::THIRD_ROUND, 0, false},
    };
    for (const auto& c : cases) {
        // A new app for each row, so no state, record or countdown is carried over from the row
        // before.
        FullApp full;
        VeskManager& vesk = *VeskManager::instance;
        if (c.timed) vesk.OnClickNovaHraCasovana();  // an empty match hands over at once: COIN_FLIP again
        ASSERT_EQ(vesk.ActualGameState(), S::COIN_FLIP);
        for (auto r : c.before) vesk.ActionDone(r);
        auto* countdown = vesk.timerBetweenRounds.get();
        // The reports above may have started a countdown themselves. Resetting it here means that
        // an active countdown after the next line can only come from the report under test.
        countdown->Initialize();
        vesk.ActionDone(c.report);
        std::string where = std::string(c.timed ? "timed " : "untimed ") + "report " + Name(c.report);
        // Names are compared instead of enum values so that a failure prints readable states. One
        // side is a std::string, which makes this a comparison of text and not of pointers.
        EXPECT_EQ(Name(vesk.ActualGameState()), std::string(Name(c.expected))) << where;
        EXPECT_EQ(countdown->object().activeSelf(), c.countdown > 0) << where;
        // No frame runs between the report and this check, so the full 120 or 90 seconds must
        // still be there.
        if (c.countdown > 0) {
            EXPECT_FLOAT_EQ(countdown->Time(), c.countdown) << where;
        }
        // The sub-menu holding the button is not opened here, so only the button's own flag can be
        // checked. It is already off in TIMER_3, before the third round starts.
        EXPECT_EQ(vesk.MenuBtnNoveKolo->activeSelf(), c.endRoundShown) << where;
    }
}

TEST(VeskMatchFlow, UntimedMatchFromTossToThirdRoundThroughTheButtons) {
    FullApp full;
    auto& vesk = *VeskManager::instance;
    full.app.tap("MenuBar/BtnVesk");
    full.TossCoin();
    EXPECT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND);
    EXPECT_FALSE(full.app.at("Pages/Vesk/CountdownPanel").activeInHierarchy());
    EXPECT_FALSE(vesk.TimeManager()->object().activeInHierarchy()) << "no clock in an untimed match";

    full.OpenVeskSubMenu();
    full.app.tap("NabidkaVesk/MenuBtnNoveKolo");
    EXPECT_EQ(vesk.ActualGameState(), GameState::SECOND_ROUND);
    EXPECT_FALSE(full.app.at("NabidkaVesk").activeInHierarchy()) << "ending a round closes the sub-menu";
    // Ending the round closed the sub-menu, so it has to be opened again before each tap in it.
    full.OpenVeskSubMenu();
    full.app.tap("NabidkaVesk/MenuBtnNoveKolo");
    EXPECT_EQ(vesk.ActualGameState(), GameState::THIRD_ROUND);
    full.OpenVeskSubMenu();
    // Looks at the button's own flag with the sub-menu open, so a closed menu cannot be the reason
    // for the result.
    EXPECT_FALSE(full.app.at("NabidkaVesk/MenuBtnNoveKolo").activeSelf()) << "no end of round in the third";
}

TEST(VeskMatchFlow, TimedMatchRunsItsCountdownsAndALateDoneChangesNothing) {
    FullApp full;
    auto& vesk = *VeskManager::instance;
    full.app.tap("MenuBar/BtnVesk");
    full.OpenVeskSubMenu();
    full.app.tap("NabidkaVesk/BtnNovaCasovanaHra");
    EXPECT_TRUE(vesk.TimeManager()->object().activeInHierarchy()) << "the clock appears for a timed match";
    full.TossCoin();
    EXPECT_EQ(vesk.ActualGameState(), GameState::TIMER_1);
    EXPECT_TRUE(full.app.at("Pages/Vesk/CountdownPanel").activeInHierarchy());
    full.app.tap("Pages/Vesk/CountdownPanel/Box/BtnDone");
    EXPECT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND);

    // A done report while a round is played (the countdown reopened by hand) leaves the round as it is.
    vesk.ActionDone(GameState::TIMER_1);
    // The table sends this report to a first round only in an untimed match; this is the timed
    // case.
    EXPECT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND);

    full.OpenVeskSubMenu();
    full.app.tap("NabidkaVesk/MenuBtnNoveKolo");
    EXPECT_EQ(vesk.ActualGameState(), GameState::TIMER_2);
    // The tap lets a little time pass, hence a tolerance where the table test compares exactly.
    EXPECT_NEAR(vesk.timerBetweenRounds->Time(), vesk.timeBetweenGame, 0.1) << "counting since the tap";
    full.app.tap("Pages/Vesk/RoundResult");  // the round's result stands over the countdown
    full.app.tap("Pages/Vesk/CountdownPanel/Box/BtnDone");
    EXPECT_EQ(vesk.ActualGameState(), GameState::SECOND_ROUND);
}

TEST(VeskMatchFlow, EndOfRoundBeforeTheTossRecordsTheRoundAndKeepsTheToss) {
    FullApp full;
    auto& vesk = *VeskManager::instance;
    vesk.OnClickNewRound();
    EXPECT_EQ(vesk.ActualGameState(), GameState::COIN_FLIP);
    // 0 is the score of a round recorded with an empty board, while -1 marks a round not recorded
    // yet. The 0 : 0 therefore shows that round 1 was written although the toss is still to come.
    EXPECT_EQ(GameDataManager::instance->Data().round1_player1_score, 0);
    EXPECT_EQ(GameDataManager::instance->Data().round1_player2_score, 0);
    EXPECT_EQ(GameDataManager::instance->Data().round2_player1_score, -1);
}

TEST(VeskMatchFlow, NewTimedMatchDuringAnUntimedFirstRound) {
    FullApp full;
    auto& vesk = *VeskManager::instance;
    full.app.tap("MenuBar/BtnVesk");
    full.TossCoin();
    ASSERT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND);
    // A card on the board that the new match must clear.
    engine::Instantiate(vesk.cardPrefab, *vesk.rows[0]);
    full.app.advance(0.2);

    full.OpenVeskSubMenu();
    full.app.tap("NabidkaVesk/BtnNovaCasovanaHra");
    EXPECT_EQ(vesk.ActualGameState(), GameState::COIN_FLIP) << "one round: the record is not offered";
    EXPECT_EQ(vesk.rows[0]->childCount(), 0u);
    EXPECT_TRUE(vesk.TimeManager()->object().activeInHierarchy());
    EXPECT_TRUE(full.app.at("Pages/Vesk/CoinPanel").activeInHierarchy());
    full.TossCoin();
    EXPECT_EQ(vesk.ActualGameState(), GameState::TIMER_1);
    // Started when the coin panel closed, a few seconds of the toss helper's waiting ago.
    EXPECT_LE(vesk.timerBetweenRounds->Time(), vesk.timeBeforeGame);
    // With the table's 120 seconds this accepts more than 113 and at most 120.
    EXPECT_GT(vesk.timerBetweenRounds->Time(), vesk.timeBeforeGame - 7);
}

TEST(VeskMatchFlow, NewMatchAfterThreeRoundsWaitsForTheRecordWithTheOldBoardShown) {
    FullApp full;
    auto& vesk = *VeskManager::instance;
    full.app.tap("MenuBar/BtnVesk");
    full.TossCoin();
    // Two ended rounds take the untimed match from FIRST_ROUND to THIRD_ROUND. With rounds to
    // record, a new match first asks about sending them, unlike the test above where it starts at
    // once.
    vesk.OnClickNewRound();
    vesk.OnClickNewRound();
    ASSERT_EQ(vesk.ActualGameState(), GameState::THIRD_ROUND);
    engine::Instantiate(vesk.cardPrefab, *vesk.rows[4]);
    full.app.advance(0.2);

    full.OpenVeskSubMenu();
    full.app.tap("NabidkaVesk/BtnNovaHra");
    EXPECT_TRUE(full.app.at("Pages/Vesk/PanelPotvrzeniOdeslani").activeInHierarchy());
    EXPECT_EQ(vesk.ActualGameState(), GameState::THIRD_ROUND);
    EXPECT_EQ(vesk.rows[4]->childCount(), 1u)
        << "the ended match's board stays until the record is handed over";

    full.app.tap("Pages/Vesk/PanelPotvrzeniOdeslani/Box/BtnPoslat");
    full.app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce2/BtnSK");  // player 2 may pick first
    // One faction is not enough: state and board must hold until the other player has picked too,
    // in whichever order. The second pick hands the record over and only then starts the new
    // match.
    EXPECT_EQ(vesk.ActualGameState(), GameState::THIRD_ROUND);
    EXPECT_EQ(vesk.rows[4]->childCount(), 1u);
    full.app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce1/BtnMO");
    EXPECT_EQ(vesk.ActualGameState(), GameState::COIN_FLIP);
    EXPECT_EQ(vesk.rows[4]->childCount(), 0u);
    EXPECT_TRUE(full.app.at("Pages/Vesk/CoinPanel").activeInHierarchy());
}

TEST(VeskMatchFlow, OnlyAnUntimedNewMatchTellsTheLiveScoreServiceOfANewSet) {
    // Requests may arrive in any order: count what reached the service once everything has settled.
    FullApp full;
    auto& vesk = *VeskManager::instance;
    // Goes through all requests received so far, so the count is a running total: 0 after the
    // timed match, 1 after the untimed one.
    auto newSets = [&] {
        size_t n = 0;
        for (auto& r : full.liveScore.requests())
            if (r.path == "/api/kardelka/new-game-set") {
                EXPECT_EQ(r.body, "{}");
                ++n;
            }
        return n;
    };
    // The number is the total since the start, not the number of new requests: 1, then 2, then 4.
    // Waiting for it comes before counting, because a count of 0 would prove nothing while a
    // request was still on its way.
    ASSERT_TRUE(full.WaitForLiveScore(1));  // the start-up recount's score
    vesk.OnClickNovaHraCasovana();
    // Lets enough app time pass for the delayed recount to run and send its score.
    full.app.advance(0.3);
    ASSERT_TRUE(full.WaitForLiveScore(2));  // and the delayed recount of the cleared board
    EXPECT_EQ(newSets(), 0u);

    vesk.OnClickNovaHra();
    full.app.advance(0.3);
    ASSERT_TRUE(full.WaitForLiveScore(4));  // the signal and another delayed recount
    EXPECT_EQ(newSets(), 1u);
}

TEST(VeskMatchFlow, TheClassicBoardsCoinPanelReportsTheTossToo) {
    FullApp full;
    auto& vesk = *VeskManager::instance;
    full.app.tap("MenuBar/BtnVesk");
    full.TossCoin();
    vesk.OnClickNewRound();
    ASSERT_EQ(vesk.ActualGameState(), GameState::SECOND_ROUND);
    full.app.tap("MenuBar/BtnKardel");
    full.TossCoin("Pages/Kardel/CoinPanel");
    // Unlike in the table, the toss is reported here in the middle of a round, and from the other
    // board's panel.
    EXPECT_EQ(vesk.ActualGameState(), GameState::FIRST_ROUND)
        << "a toss report during a round restarts at round 1";
    EXPECT_EQ(GameDataManager::instance->Data().round2_player1_score, -1) << "the record's rounds stay";
}
