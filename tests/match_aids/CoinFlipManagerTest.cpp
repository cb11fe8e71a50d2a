/*
 * Plays the coin toss through the real panel and checks what the player sees as well as the state
 * behind it. A toss moves through stages: 0 waits for a tap, 1 spins, 2 shows who starts, and the
 * same button draws, skips and closes in turn. Starting from the fixture's open panel, tests
 * either press that button directly or tap the scene, and move time by hand so that single spin
 * steps can be observed. The closing tests also follow the match flow into its first round.
 */
#include <vector>

#include "MatchAidsFixture.h"

namespace {

class CoinToss : public ::testing::Test {
  protected:
    static constexpr const char* kCoinObject = "Pages/Vesk/CoinPanel/Coin";
    static constexpr const char* kFace1 = "Pages/Vesk/CoinPanel/Coin/CoinP1";
    static constexpr const char* kFace2 = "Pages/Vesk/CoinPanel/Coin/CoinP2";
    static constexpr const char* kPrompt = "Pages/Vesk/CoinPanel/TextTapToFlip";
    static constexpr const char* kResult = "Pages/Vesk/CoinPanel/PlayerStarts";
    static constexpr const char* kLabel = "Pages/Vesk/CoinPanel/PlayerStarts/TextStarts";

    void SetUp() override {
        // The step count and starting angle the expected numbers below rest on: 100 steps when
        // player 2 is drawn, 120 when player 1 is, and 30 degrees a step at first.
        coin().time30forSec = 100;
        coin().startRotateAngle = 30;
        coin().showCoinPanel();
        m.app.frames(1);
    }

    CoinFlipManager& coin() { return m.coin(); }
    float tilt() { return m.at(kCoinObject).localRotation().x; }
    bool shown(const char* path) { return m.at(path).activeSelf(); }

    // The state after any finished toss, whether it landed or was skipped: result panel open, only
    // the winner's face visible, the label in the winner's colour, and the clock set to that
    // player but not yet running.
    void ExpectResultFor(int player) {
        EXPECT_EQ(coin().Stage(), 2);
        EXPECT_TRUE(shown(kResult));
        EXPECT_EQ(shown(kFace1), player == 1);
        EXPECT_EQ(shown(kFace2), player == 2);
        EXPECT_EQ(m.at(kLabel).GetComponent<engine::Text>()->color,
                  (player == 1 ? Konstanty::BLUE_UI : Konstanty::RED_UI).ToColor());
        EXPECT_EQ(m.clock().IsPlayer1Turn(), player == 1);  // the clock marks who moves first
        EXPECT_FALSE(m.clock().IsClockRunning());
    }

    MatchAidsApp m;
};

TEST_F(CoinToss, BothPlayersAreDrawnAboutEquallyWithAFixedStepCountEach) {
    // Indexed by player number, so element 0 stays unused.
    int drawn[3] = {0, 0, 0};
    for (int toss = 0; toss < 2000; ++toss) {
        coin().showCoinPanel();
        coin().buttonClick();  // draw
        int player = coin().StartingPlayer();
        ASSERT_TRUE(player == 1 || player == 2);
        ++drawn[player];
        // A toss never changes the designer's value it starts from.
        ASSERT_EQ(coin().MinimumSteps(), player == 1 ? 120 : 100) << "toss " << toss;
        coin().buttonClick();  // skip
        coin().buttonClick();  // close
    }
    // The spread of 2000 even draws is the square root of 2000 × 0.5 × 0.5, about 22.4.
    EXPECT_NEAR(drawn[1], 1000, 100);  // 4.5 standard deviations
    EXPECT_EQ(drawn[1] + drawn[2], 2000);
}

TEST_F(CoinToss, SpinSlowsDownInTenthsAndLandsFlatOnTheDrawnFace) {
    for (int wanted : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "player " << wanted);
        // The seeded generator gives both players within a few tosses.
        for (int guard = 0; guard < 50; ++guard) {
            coin().showCoinPanel();
            m.app.tap(MatchAidsApp::kCoin);
            if (coin().StartingPlayer() == wanted) break;
            // Ends an unwanted toss before the panel is opened for the next try.
            coin().skipRotation();
        }
        ASSERT_EQ(coin().StartingPlayer(), wanted);
        // A tenth of the spin is 12 steps for player 1 and 10 for player 2; after each tenth the
        // angle drops by 3, a tenth of the starting 30.
        const int n = wanted == 1 ? 120 : 100;
        EXPECT_EQ(coin().DesetinaTime(), n / 10);
        EXPECT_EQ(coin().DesetinaRotate(), 3);

        std::vector<int> angles{30};
        std::vector<int> slowDownSteps;
        int steps = coin().FlippingTime(), angle = coin().RotateAngle(), face = coin().PlayerOn();
        // The step limit turns a spin that never lands into a failure instead of an endless loop.
        while (coin().Stage() == 1 && steps < 5000) {
            m.app.scene.Advance(CoinFlipManager::kStepSeconds);
            if (coin().FlippingTime() == steps) continue;  // the pause after the landing
            ASSERT_EQ(coin().FlippingTime(), steps + 1) << "one step per 0.03 s";
            steps = coin().FlippingTime();
            if (coin().PlayerOn() != face) {
                // The face changed edge-on: the coin came round from -90 degrees by the step's angle.
                EXPECT_EQ(tilt(), -90.0f + static_cast<float>(angle)) << "step " << steps;
                face = coin().PlayerOn();
            }
            EXPECT_EQ(shown(kFace1), face == 1);
            EXPECT_EQ(shown(kFace2), face == 2);
            if (coin().RotateAngle() != angle) {
                angle = coin().RotateAngle();
                angles.push_back(angle);
                slowDownSteps.push_back(steps);
            }
        }
        EXPECT_EQ(angles, (std::vector<int>{30, 27, 24, 21, 18, 15, 12, 9, 6, 3}));
        // For player 1 the nine drops fall at steps 12, 24 and so on to 108, for player 2 at 10,
        // 20 and so on to 90. From then on the coin turns by 3 degrees until it lies flat on the
        // drawn face.
        for (size_t k = 0; k < slowDownSteps.size(); ++k)
            EXPECT_EQ(slowDownSteps[k], static_cast<int>(k + 1) * (n / 10));
        EXPECT_GE(coin().FlippingTime(), n);
        EXPECT_GE(tilt(), 0.0f);
        EXPECT_LT(tilt(), 2.0f);
        ExpectResultFor(wanted);
    }
}

TEST_F(CoinToss, LandedCoinWaitsHalfASecondBeforeTheResult) {
    // Must be set before the click, which draws the player and the step count.
    coin().time30forSec = 10;  // lands soon
    coin().buttonClick();
    int guard = 0;
    // Recognises the landing from outside: enough steps, a tilt from 0 to below 2 degrees, and the
    // drawn face up.
    while (coin().FlippingTime() < 10 ||
           !(tilt() >= 0 && tilt() < 2 && coin().PlayerOn() == coin().StartingPlayer())) {
        m.app.scene.Advance(CoinFlipManager::kStepSeconds);
        ASSERT_LT(++guard, 2000);
    }
    // 0.45 s is still inside the pause; the 0.06 s after it makes 0.51 s, just past the half
    // second.
    m.app.scene.Advance(0.45);
    EXPECT_EQ(coin().Stage(), 1);
    EXPECT_FALSE(shown(kResult));
    m.app.scene.Advance(0.06);
    ExpectResultFor(coin().StartingPlayer());
}

TEST_F(CoinToss, TapDuringTheSpinShowsTheResultAndTheCoinStaysFlat) {
    m.app.tap(MatchAidsApp::kCoin);
    EXPECT_FALSE(shown(kPrompt));
    m.app.advance(0.4);
    ASSERT_EQ(coin().Stage(), 1);
    // Without a tilted coin here, finding it flat after the tap would prove nothing.
    ASSERT_NE(tilt(), 0.0f);
    m.app.tap(MatchAidsApp::kCoin);
    EXPECT_EQ(m.at(kCoinObject).localRotation(), (engine::Vec3{0, 0, 0}));
    ExpectResultFor(coin().StartingPlayer());
    m.app.advance(2);  // no step of the stopped spin may turn it any more
    EXPECT_EQ(m.at(kCoinObject).localRotation(), (engine::Vec3{0, 0, 0}));
    ExpectResultFor(coin().StartingPlayer());
}

TEST_F(CoinToss, ANewTossStartsCleanEvenDuringASpin) {
    m.app.tap(MatchAidsApp::kCoin);
    m.app.advance(0.3);
    coin().showCoinPanel();
    // Long enough for a step left over from the old spin to show up in the step count or on a
    // face.
    m.app.advance(2);
    EXPECT_EQ(coin().Stage(), 0);
    EXPECT_EQ(coin().FlippingTime(), 0);
    EXPECT_EQ(coin().StartingPlayer(), 0);
    EXPECT_TRUE(shown(kPrompt));
    EXPECT_FALSE(shown(kFace1));
    EXPECT_FALSE(shown(kFace2));
    EXPECT_FALSE(shown(kResult));
}

TEST_F(CoinToss, ThreeQuickTapsDrawSkipAndCloseIntoTheFirstRound) {
    ASSERT_EQ(m.vesk->ActualGameState(), Konstanty::GameState::COIN_FLIP);
    // The taps draw, skip the spin and close the panel, with no time passing between them on
    // purpose.
    for (int i = 0; i < 3; ++i) m.app.tap(MatchAidsApp::kCoin);
    EXPECT_FALSE(shown(MatchAidsApp::kCoin));
    EXPECT_EQ(coin().Stage(), 2);  // until the next toss opens the panel
    EXPECT_EQ(m.vesk->ActualGameState(), Konstanty::GameState::FIRST_ROUND);
}

TEST_F(CoinToss, TheClassicBoardsPanelAlsoEndsTheTossStep) {
    // The toss runs on the other board's page, yet the match state checked at the end is still the
    // one held by the Vesk page.
    m.at(MatchAidsApp::kVesk).SetActive(false);
    m.at("Pages/Kardel").SetActive(true);
    CoinFlipManager& kardel = m.coin(MatchAidsApp::kKardelCoin);
    kardel.showCoinPanel();
    m.app.frames(1);
    for (int i = 0; i < 3; ++i) m.app.tap(MatchAidsApp::kKardelCoin);
    EXPECT_FALSE(m.at(MatchAidsApp::kKardelCoin).activeSelf());
    EXPECT_EQ(m.vesk->ActualGameState(), Konstanty::GameState::FIRST_ROUND);
}

}  // namespace
