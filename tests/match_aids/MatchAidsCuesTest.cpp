#include <algorithm>
#include <cmath>
#include <string>

#include "MatchAidsFixture.h"
#include "match_aids/ClockFace.h"

namespace {

constexpr const char* kHalf1 = "Pages/Vesk/CenterPanel/ClockArea/ChessClock/Player1";
constexpr const char* kHalf2 = "Pages/Vesk/CenterPanel/ClockArea/ChessClock/Player2";

class ClockCues : public ::testing::Test {
  protected:
    void SetUp() override { m.ShowClockOnly(); }

    bool Marked(const char* half) { return m.at(std::string(half) + "/Running").activeSelf(); }
    float Height(const char* half) { return m.at(half).worldBounds().h; }
    float Font(const char* half) {
        return m.at(std::string(half) + "/Time").GetComponent<engine::Text>()->fontSize;
    }

    // The running half is marked and larger than the other; a stopped clock marks nobody and splits evenly.
    void ExpectCue(const char* step, bool running, bool player1) {
        SCOPED_TRACE(step);
        const char* mine = player1 ? kHalf1 : kHalf2;
        const char* other = player1 ? kHalf2 : kHalf1;
        EXPECT_EQ(Marked(mine), running);
        EXPECT_FALSE(Marked(other));
        if (running) {
            EXPECT_GT(Height(mine), Height(other) * 1.5f);
            EXPECT_GT(Font(mine), Font(other));
        } else {
            EXPECT_FLOAT_EQ(Height(mine), Height(other));
            EXPECT_FLOAT_EQ(Font(mine), Font(other));
        }
    }

    size_t Signals() {
        const auto& clips = m.app.platform.playedClips;
        return static_cast<size_t>(
            std::count(clips.begin(), clips.end(), std::string(ClockFace::kTimeUpClip)));
    }

    MatchAidsApp m;
};

TEST_F(ClockCues, RunningCueFollowsTheRunningPlayer) {
    m.clock().NewGame(300);
    m.app.frames(1);
    ExpectCue("new game", false, true);
    m.app.tap(MatchAidsApp::kClock);
    m.app.frames(1);
    ExpectCue("started for player 1", true, true);
    m.app.advance(1);
    m.app.tap(MatchAidsApp::kClock);
    m.app.frames(1);
    ExpectCue("turn passed to player 2", true, false);
    m.app.advance(0.1);
    m.app.tap(MatchAidsApp::kClock);  // second tap of a double tap: paused
    m.app.frames(1);
    ExpectCue("paused on player 2", false, false);
    // The cue never hides the palette's colour: the stopped player to move keeps LIGHT_GREEN.
    EXPECT_EQ(m.colour(std::string(kHalf2) + "/Background"), Konstanty::LIGHT_GREEN.ToColor());
}

TEST_F(ClockCues, TimeRunningOutSignalsOnceAndFlashesThatHalf) {
    m.clock().NewGame(1.5f);
    m.clock().SetStartingPlayer(false);
    m.app.tap(MatchAidsApp::kClock);
    m.app.advance(1.6);
    EXPECT_EQ(m.clock().Player2Time(), 0);
    EXPECT_FALSE(m.clock().IsClockRunning());
    EXPECT_EQ(Signals(), 1u);
    EXPECT_TRUE(m.at(std::string(kHalf2) + "/Flash").activeSelf());
    EXPECT_FALSE(m.at(std::string(kHalf1) + "/Flash").activeSelf());

    // A tap on the run-out clock starts it again and the next frame stops it: no second signal.
    m.app.tap(MatchAidsApp::kClock);
    m.app.frames(2);
    EXPECT_EQ(Signals(), 1u);

    // The flash ends by itself, and then the clock asks for no frames at all.
    m.app.advance(3);
    EXPECT_FALSE(m.at(std::string(kHalf2) + "/Flash").activeSelf());
    EXPECT_FALSE(m.app.scene.WantsFrame());
    EXPECT_FALSE(m.app.scene.NextWakeTime());
}

class CountdownCues : public ::testing::Test {
  protected:
    static constexpr const char* kBox1 = "Pages/Vesk/CountdownPanel/Box";
    static constexpr const char* kBox2 = "Pages/Vesk/CountdownPanel/BoxPlayer2";

    bool Paused(const char* box) { return m.at(std::string(box) + "/Paused").activeInHierarchy(); }
    std::string Text(const char* box, const char* label) { return m.text(std::string(box) + "/" + label); }

    void SetUp() override { m.at(MatchAidsApp::kCoin).SetActive(false); }

    MatchAidsApp m;
};

TEST_F(CountdownCues, PausedCountdownIsMarkedOnBothSides) {
    m.countdown().InitTimer(30);
    m.app.advance(1);
    EXPECT_FALSE(Paused(kBox1));
    EXPECT_FALSE(Paused(kBox2));
    m.app.tap(std::string(kBox2) + "/BtnPause");  // player 2's own pause button
    m.app.frames(1);
    EXPECT_FALSE(m.countdown().IsClockRunning());
    EXPECT_TRUE(Paused(kBox1));
    EXPECT_TRUE(Paused(kBox2));
    m.app.tap(std::string(kBox1) + "/BtnPause");
    m.app.frames(1);
    EXPECT_FALSE(Paused(kBox1));
    // Run out is finished, not paused.
    m.app.advance(31);
    EXPECT_EQ(Text(kBox1, "Time"), "00:00");
    EXPECT_FALSE(Paused(kBox1));
    EXPECT_FALSE(Paused(kBox2));
}

TEST_F(CountdownCues, BetweenRoundsCountdownNamesTheRoundForBothPlayers) {
    m.vesk->OnClickNovaHraCasovana();
    m.app.frames(1);
    m.at(MatchAidsApp::kCoin).SetActive(false);  // the new match opened it
    struct Case {
        Konstanty::GameState reported;
        const char* round;
    };
    // Toss closed: the countdown before round 1; each round's end: the countdown before the next.
    for (const Case& c : {Case{Konstanty::GameState::COIN_FLIP, "Kolo 1/3"},
                          Case{Konstanty::GameState::FIRST_ROUND, "Kolo 2/3"},
                          Case{Konstanty::GameState::SECOND_ROUND, "Kolo 3/3"}}) {
        SCOPED_TRACE(c.round);
        m.vesk->ActionDone(c.reported);
        m.app.advance(1.1);
        EXPECT_EQ(Text(kBox1, "Round"), c.round);
        EXPECT_EQ(Text(kBox2, "Round"), c.round);
        EXPECT_EQ(Text(kBox2, "Time"), Text(kBox1, "Time"));
        EXPECT_NE(Text(kBox1, "Time"), "00:00");
        m.app.tap(std::string(kBox1) + "/BtnDone");
    }

    m.vesk->ActionDone(Konstanty::GameState::COIN_FLIP);  // a countdown shown again, to look at it
    m.app.frames(1);
    // Player 1's box upright in the lower half, player 2's turned in the upper half, apart.
    EXPECT_FLOAT_EQ(m.at(kBox1).worldRotationZ(), 0);
    EXPECT_FLOAT_EQ(std::fmod(m.at(kBox2).worldRotationZ() + 360, 360), 180);
    engine::Rect b1 = m.at(kBox1).worldBounds();
    engine::Rect b2 = m.at(kBox2).worldBounds();
    engine::Rect panel = m.at(MatchAidsApp::kCountdown).worldBounds();
    EXPECT_LE(b2.y + b2.h, panel.y + panel.h / 2);
    EXPECT_GE(b1.y, panel.y + panel.h / 2);
    EXPECT_GE(b2.y, panel.y);
    EXPECT_LE(b1.y + b1.h, panel.y + panel.h);
}

}  // namespace
