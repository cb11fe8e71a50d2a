#include <cmath>
#include <functional>
#include <vector>

#include "MatchAidsFixture.h"
#include "match_aids/ClockFace.h"

namespace {

enum class Bg { Hidden, Green, Light };

struct Expect {
    bool running;
    bool player1Turn;
    const char* player1;
    const char* player2;
    Bg background1, background2;
};

struct Step {
    const char* action;
    std::function<void(MatchAidsApp&)> act;
    Expect expect;
};

class ChessClock : public ::testing::Test {
  protected:
    static constexpr const char* kP1Text = "Pages/Vesk/CenterPanel/ClockArea/ChessClock/Player1/Time";
    static constexpr const char* kP2Text = "Pages/Vesk/CenterPanel/ClockArea/ChessClock/Player2/Time";
    static constexpr const char* kP1Bg = "Pages/Vesk/CenterPanel/ClockArea/ChessClock/Player1/Background";
    static constexpr const char* kP2Bg = "Pages/Vesk/CenterPanel/ClockArea/ChessClock/Player2/Background";

    void SetUp() override { m.ShowClockOnly(); }

    void Check(Bg expected, const char* path) {
        engine::Object& bg = m.at(path);
        if (expected == Bg::Hidden) {
            EXPECT_FALSE(bg.activeSelf()) << path;
            return;
        }
        EXPECT_TRUE(bg.activeSelf()) << path;
        Color32 colour = expected == Bg::Green ? Konstanty::GREEN : Konstanty::LIGHT_GREEN;
        EXPECT_EQ(m.colour(path), colour.ToColor()) << path;
    }

    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.action);
            step.act(m);
            const Expect& e = step.expect;
            EXPECT_EQ(m.clock().IsClockRunning(), e.running);
            EXPECT_EQ(m.clock().IsPlayer1Turn(), e.player1Turn);
            EXPECT_EQ(m.text(kP1Text), e.player1);
            EXPECT_EQ(m.text(kP2Text), e.player2);
            Check(e.background1, kP1Bg);
            Check(e.background2, kP2Bg);
        }
    }

    static void Tap(MatchAidsApp& a) { a.app.tap(MatchAidsApp::kClock); }
    static void Hold(MatchAidsApp& a, double s) { a.app.hold(MatchAidsApp::kClock, s); }

    MatchAidsApp m;
};

constexpr bool P1 = true, P2 = false, RUN = true, STOP = false;

TEST_F(ChessClock, TapsDoubleTapsAndLongPresses) {
    const engine::Vec2 area = m.centre(MatchAidsApp::kClock);
    Run({
        {"NewGame(300)",
         [](auto& a) { a.clock().NewGame(300); },
         {STOP, P1, "05:00", "05:00", Bg::Hidden, Bg::Hidden}},
        {"the coin chose player 2",
         [](auto& a) { a.clock().SetStartingPlayer(false); },
         {STOP, P2, "05:00", "05:00", Bg::Hidden, Bg::Light}},
        {"a tap starts player 2's time", Tap, {RUN, P2, "05:00", "04:59", Bg::Hidden, Bg::Green}},
        {"10 s pass", [](auto& a) { a.app.advance(10); }, {RUN, P2, "05:00", "04:49", Bg::Hidden, Bg::Green}},
        {"a tap passes to player 1", Tap, {RUN, P1, "04:59", "04:49", Bg::Green, Bg::Hidden}},
        {"a tap 0.6 s later is no double tap: it passes back",
         [](auto& a) {
             a.app.advance(0.6);
             Tap(a);
         },
         {RUN, P2, "04:59", "04:49", Bg::Hidden, Bg::Green}},
        {"1 s passes", [](auto& a) { a.app.advance(1); }, {RUN, P2, "04:59", "04:48", Bg::Hidden, Bg::Green}},
        {"a double tap 0.2 s apart passes once and stops",
         [](auto& a) {
             Tap(a);
             a.app.advance(0.2);
             Tap(a);
         },
         {STOP, P1, "04:59", "04:48", Bg::Light, Bg::Hidden}},
        {"a stopped clock counts nothing",
         [](auto& a) { a.app.advance(5); },
         {STOP, P1, "04:59", "04:48", Bg::Light, Bg::Hidden}},
        {"a long press on a stopped clock does nothing",
         [](auto& a) { Hold(a, 0.6); },
         {STOP, P1, "04:59", "04:48", Bg::Light, Bg::Hidden}},
        {"a tap resumes player 1 without passing", Tap, {RUN, P1, "04:59", "04:48", Bg::Green, Bg::Hidden}},
        {"held for 0.55 s: stopped while the finger is still down",
         [area](auto& a) {
             a.app.pointerDown(area);
             a.app.advance(0.55);
         },
         {STOP, P1, "04:58", "04:48", Bg::Light, Bg::Hidden}},
        {"the release after a long press does nothing",
         [area](auto& a) { a.app.pointerUp(area); },
         {STOP, P1, "04:58", "04:48", Bg::Light, Bg::Hidden}},
        {"a 0.3 s press on a stopped clock starts it",
         [](auto& a) { Hold(a, 0.3); },
         {RUN, P1, "04:58", "04:48", Bg::Green, Bg::Hidden}},
    });
}

TEST_F(ChessClock, RunningOutStaysAtZeroUntilANewRound) {
    Run({
        {"NewGame(3)",
         [](auto& a) { a.clock().NewGame(3); },
         {STOP, P1, "00:03", "00:03", Bg::Hidden, Bg::Hidden}},
        {"a tap starts player 1", Tap, {RUN, P1, "00:02", "00:03", Bg::Green, Bg::Hidden}},
        // One long frame (the window was dragged) counts whole, and stops at zero rather than below it.
        {"one 5 s frame",
         [](auto& a) { a.app.scene.Advance(5); },
         {STOP, P1, "00:00", "00:03", Bg::Light, Bg::Hidden}},
        {"a tap at zero stops again at once", Tap, {STOP, P1, "00:00", "00:03", Bg::Light, Bg::Hidden}},
        {"NewRound(10, 20) hands the move over",
         [](auto& a) { a.clock().NewRound(10, 20); },
         {STOP, P2, "00:00", "00:03", Bg::Hidden, Bg::Light}},
    });
    EXPECT_EQ(m.clock().Player1Time(), 0.0f);
}

TEST_F(ChessClock, NewRoundStopsAndTheLeaderMovesFirst) {
    struct Case {
        int player1Sum, player2Sum;
        bool player1Before, player1After;
    } cases[] = {{40, 35, P2, P1}, {35, 40, P1, P2}, {40, 40, P2, P2}, {40, 40, P1, P1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "NewRound(" << c.player1Sum << ", " << c.player2Sum << ")");
        m.clock().NewGame(300);
        m.clock().SetStartingPlayer(c.player1Before);
        Tap(m);
        m.app.advance(2);
        float t1 = m.clock().Player1Time(), t2 = m.clock().Player2Time();
        m.clock().NewRound(c.player1Sum, c.player2Sum);
        m.app.advance(1);
        EXPECT_FALSE(m.clock().IsClockRunning());
        EXPECT_EQ(m.clock().IsPlayer1Turn(), c.player1After);
        EXPECT_EQ(m.clock().Player1Time(), t1);
        EXPECT_EQ(m.clock().Player2Time(), t2);
        Check(c.player1After ? Bg::Light : Bg::Hidden, kP1Bg);
        Check(c.player1After ? Bg::Hidden : Bg::Light, kP2Bg);
    }
}

TEST_F(ChessClock, LongFrameCountsAsItIsAndTheLoopWakesForTheNextSecond) {
    m.clock().NewGame(300);
    Tap(m);
    m.app.advance(1);  // past the double-tap window
    float before = m.clock().Player1Time();
    m.app.scene.Advance(2.5);
    EXPECT_NEAR(before - m.clock().Player1Time(), 2.5f, 1e-4f);
    // A running clock needs no frame before its shown second changes, and one by then.
    EXPECT_FALSE(m.app.scene.WantsFrame());
    auto wake = m.app.scene.NextWakeTime();
    ASSERT_TRUE(wake);
    double shownFor = m.clock().Player1Time() - std::floor(m.clock().Player1Time());
    EXPECT_NEAR(*wake - m.app.scene.clock().time(), shownFor, 0.005);

    Hold(m, 0.6);  // stop it
    m.app.frames(1);
    EXPECT_FALSE(m.clock().IsClockRunning());
    EXPECT_FALSE(m.app.scene.WantsFrame());  // a stopped one lets the desktop loop sleep
    EXPECT_FALSE(m.app.scene.NextWakeTime());
}

// The desktop loop sleeps between the moments the clock's text changes; the clock still counts every
// frame that comes and stops at 0 on time.
TEST_F(ChessClock, ARunningClockWakesTheLoopOncePerShownSecondAndStopsAtZeroOnTime) {
    m.clock().NewGame(10.5f);
    Tap(m);
    m.app.advance(1);  // the double-tap window runs out
    const double start = m.app.scene.clock().time();
    const float left = m.clock().Player1Time();
    ASSERT_EQ(m.text(kP1Text), "00:09");
    m.app.scene.MarkDrawn();
    m.app.framesDrawn = 0;
    int frames = 0;
    while (m.clock().IsClockRunning() && frames < 100) {
        ASSERT_TRUE(m.app.windowFrame());
        ++frames;
    }
    EXPECT_EQ(m.text(kP1Text), "00:00");
    EXPECT_EQ(m.clock().Player1Time(), 0.0f);
    EXPECT_NEAR(m.app.scene.clock().time() - start, left, 0.005);
    Check(Bg::Light, kP1Bg);
    // 00:08 down to 00:00, then the stop at 0: ten frames, each one drawn, instead of 570 at 60 a second.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 11);
    EXPECT_EQ(m.app.framesDrawn, 10);
    // Stopped: the loop wakes only for the steps of the time-up flash, then sleeps until input.
    const double stopped = m.app.scene.clock().time();
    int flashFrames = 0;
    while (m.app.windowFrame() && flashFrames < 100) ++flashFrames;
    EXPECT_LE(flashFrames, 4 * ClockFace::kFlashes);  // its steps, and the frame after each show
    EXPECT_NEAR(m.app.scene.clock().time() - stopped, 2 * ClockFace::kFlashes * ClockFace::kFlashSeconds,
                0.05);
}

// With the loop asleep between the clock's seconds, a finger held on the clock still stops it after 0.5 s,
// not at the next second.
TEST_F(ChessClock, WhileTheLoopSleepsALongPressStopsTheClockOnTime) {
    m.clock().NewGame(300.95f);
    Tap(m);
    m.app.advance(1);  // about 299.93 s left: the next second is 0.9 s away
    m.app.pointerDown(m.centre(MatchAidsApp::kClock));
    const double pressed = m.app.scene.clock().time();
    ASSERT_TRUE(m.clock().IsClockRunning());
    ASSERT_TRUE(m.app.windowFrame());
    EXPECT_FALSE(m.clock().IsClockRunning());
    EXPECT_NEAR(m.app.scene.clock().time() - pressed, 0.5, 0.005);
    m.app.pointerUp(m.centre(MatchAidsApp::kClock));
    EXPECT_FALSE(m.clock().IsClockRunning());  // the release after a long press is no tap
}

// The desktop loop sleeps through the double-tap window; the tap that ends the sleep comes after a frame
// that counts the time slept, so the window is as long as with a frame every 1/60 s.
TEST_F(ChessClock, ATapAfterTheLoopSleptIsADoubleTapOnlyInsideTheWindow) {
    struct Case {
        double slept;
        bool running, player1Turn;
    } cases[] = {{0.3, STOP, P2}, {0.7, RUN, P1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slept);
        m.clock().NewGame(300);
        Tap(m);
        m.app.advance(1);
        Tap(m);  // passes the turn to player 2 and opens the window
        ASSERT_TRUE(m.clock().IsButtonRecentlyClicked());
        m.app.scene.CatchUp(c.slept);
        Tap(m);
        EXPECT_EQ(m.clock().IsClockRunning(), c.running);
        EXPECT_EQ(m.clock().IsPlayer1Turn(), c.player1Turn);
    }
}

TEST(ClockFormat, MinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{605.7f, "10:05"}, {6000, "100:00"},      {59.99f, "00:59"}, {0, "00:00"},
                 {60, "01:00"},     {119.99999f, "01:59"}, {-3.5f, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(TimerManager::FormatTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(Countdown::FormatTime(605.7f), "10:05");
}

TEST(ChessClockDesign, BoundToTheVariantBoardAndTurnedForPlayer2) {
    MatchAidsApp m;
    TimerManager& clock = m.clock();
    EXPECT_EQ(m.vesk->TimeManager(), &clock);
    EXPECT_EQ(m.vesk->timerBetweenRounds.get(), &m.countdown());
    EXPECT_EQ(m.vesk->coinFlipController.get(), &m.coin());
    EXPECT_GT(m.vesk->timeOfEachPlayer, 0);
    EXPECT_GT(m.vesk->timeBeforeGame, 0);
    EXPECT_GT(m.vesk->timeBetweenGame, 0);
    // Player 2 sits across the table: his half is upside down for player 1, his time above player 1's.
    EXPECT_EQ(m.at(std::string(MatchAidsApp::kClock) + "/Player2").worldRotationZ(), 180.0f);
    EXPECT_EQ(m.at(std::string(MatchAidsApp::kClock) + "/Player1").worldRotationZ(), 0.0f);
    m.ShowClockOnly();
    EXPECT_LT(m.centre(std::string(MatchAidsApp::kClock) + "/Player2").y,
              m.centre(std::string(MatchAidsApp::kClock) + "/Player1").y);
}

}  // namespace
