/*
 * Runs two countdowns built on the same kind of controller and compares the time shown with the
 * time left. The round countdown starts as soon as it is given a time, and its Done button hides
 * it and moves the match on. The deck-building countdown loads a default time, waits to be
 * started, and only stops on Done. Time is advanced by hand, so the expected texts follow from
 * simple subtraction, with part seconds cut off.
 */
#include "MatchAidsFixture.h"
#include "match_aids/TimerController.h"

namespace {

class RoundCountdown : public ::testing::Test {
  protected:
    static constexpr const char* kTime = "Pages/Vesk/CountdownPanel/Box/Time";
    static constexpr const char* kPause = "Pages/Vesk/CountdownPanel/Box/BtnPause";
    static constexpr const char* kDone = "Pages/Vesk/CountdownPanel/Box/BtnDone";

    void SetUp() override {
        m.at(MatchAidsApp::kCoin).SetActive(false);
        m.countdown().Initialize();
        m.app.frames(1);
    }

    MatchAidsApp m;
};

TEST_F(RoundCountdown, InitializeHidesAndInitTimerShowsAndCounts) {
    EXPECT_FALSE(m.at(MatchAidsApp::kCountdown).activeSelf());
    EXPECT_EQ(m.text(kTime), "00:00");

    m.countdown().InitTimer(90);
    EXPECT_TRUE(m.at(MatchAidsApp::kCountdown).activeSelf());
    // Leaves 89.05 s, shown as 01:29; the text changes once less than 89 s are left.
    m.app.advance(0.95);
    EXPECT_EQ(m.text(kTime), "01:29");
    EXPECT_TRUE(m.countdown().IsClockRunning());
    // The desktop loop may sleep until the text turns to 01:28, 0.05 s on, and no longer.
    EXPECT_FALSE(m.app.scene.WantsFrame());
    auto wake = m.app.scene.NextWakeTime();
    ASSERT_TRUE(wake);
    EXPECT_NEAR(*wake - m.app.scene.clock().time(), 0.05, 0.005);
}

TEST_F(RoundCountdown, PauseHoldsTheTimeAndASecondPauseResumes) {
    m.countdown().InitTimer(12.9f);
    m.app.advance(0.5);  // 12.4 s left
    m.app.tap(kPause);
    EXPECT_FALSE(m.countdown().IsClockRunning());
    float held = m.countdown().Time();
    // These three seconds must not be counted: after resuming, one second takes 12.4 to 11.4,
    // shown as 00:11.
    m.app.advance(3);
    EXPECT_EQ(m.countdown().Time(), held);
    EXPECT_EQ(m.text(kTime), "00:12");
    EXPECT_FALSE(m.app.scene.WantsFrame());

    m.app.tap(kPause);
    m.app.advance(1);
    EXPECT_TRUE(m.countdown().IsClockRunning());
    EXPECT_EQ(m.text(kTime), "00:11");
}

TEST_F(RoundCountdown, StopsAtZeroAndCannotBeResumed) {
    m.countdown().InitTimer(2);
    // The frame overshoots the two seconds by three, so the time has to be held at zero rather
    // than go negative.
    m.app.scene.Advance(5);  // one long frame
    EXPECT_EQ(m.countdown().Time(), 0.0f);
    EXPECT_EQ(m.text(kTime), "00:00");
    EXPECT_FALSE(m.countdown().IsClockRunning());
    // At zero the pause button must not start the clock again.
    m.app.tap(kPause);
    m.app.advance(1);
    EXPECT_FALSE(m.countdown().IsClockRunning());
    EXPECT_EQ(m.text(kTime), "00:00");
    EXPECT_TRUE(m.at(MatchAidsApp::kCountdown).activeSelf());  // zero ends it silently; the panel stays
}

TEST_F(RoundCountdown, DoneWhileRunningStopsHidesAndStartsTheRound) {
    // A timed match after its toss: the match flow starts the countdown before the first round.
    m.vesk->OnClickNovaHraCasovana();
    m.app.frames(1);
    m.at(MatchAidsApp::kCoin).SetActive(false);
    // Reports the toss as finished, which takes a timed match to its countdown rather than
    // straight to the first round.
    m.vesk->ActionDone(Konstanty::GameState::COIN_FLIP);
    m.app.frames(1);
    ASSERT_EQ(m.vesk->ActualGameState(), Konstanty::GameState::TIMER_1);
    ASSERT_TRUE(m.countdown().IsClockRunning());

    m.app.advance(2);
    // Done ends the TIMER_1 step early, with time still left on the countdown.
    m.app.tap(kDone);
    EXPECT_FALSE(m.countdown().IsClockRunning());
    EXPECT_FALSE(m.at(MatchAidsApp::kCountdown).activeSelf());
    EXPECT_EQ(m.vesk->ActualGameState(), Konstanty::GameState::FIRST_ROUND);
}

TEST(DeckBuildingCountdown, LoadsItsDefaultCountsPausesAndDoneOnlyStops) {
    TestApp app;
    engine::Object& page = app.root().CreateChild("Turnaj");
    page.Stretch();
    TimerController& countdown = BuildDeckBuildingCountdown(page);
    // Set before Initialize, which loads the countdown from it.
    countdown.defaultTime = 600;
    app.frames(1);

    countdown.Initialize();
    app.at("Turnaj/DeckCountdown").SetActive(true);  // the tournament shows it
    // The clock has not been started, so this second must leave the full 10:00.
    app.advance(1);
    EXPECT_EQ(app.at("Turnaj/DeckCountdown/Box/Time").GetComponent<engine::Text>()->text, "10:00");
    EXPECT_FALSE(countdown.IsClockRunning());

    countdown.StartClock();
    app.advance(1.5);
    // 600 - 1.5 leaves 598.5 s, which is 9 minutes and 58 whole seconds.
    EXPECT_EQ(app.at("Turnaj/DeckCountdown/Box/Time").GetComponent<engine::Text>()->text, "09:58");
    app.tap("Turnaj/DeckCountdown/Box/BtnPause");
    EXPECT_FALSE(countdown.IsClockRunning());
    app.tap("Turnaj/DeckCountdown/Box/BtnPause");
    EXPECT_TRUE(countdown.IsClockRunning());

    app.tap("Turnaj/DeckCountdown/Box/BtnDone");
    EXPECT_FALSE(countdown.IsClockRunning());
    // Here the panel stays visible after Done, unlike the round countdown's.
    EXPECT_TRUE(app.at("Turnaj/DeckCountdown").activeSelf());
    countdown.Initialize();  // the next match starts from the full time again
    EXPECT_EQ(countdown.Time(), 600.0f);
}

}  // namespace
