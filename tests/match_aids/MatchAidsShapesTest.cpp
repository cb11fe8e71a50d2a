/*
 * Measures the match aids as they are laid out at four reference heights. MatchAidsShapes builds a
 * new tree for each test and height, sets the size and runs a frame. The tests then bring up the
 * panel they need and hand object paths to ExpectLaidOut and ExpectTimeFits, which compare world
 * rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchAidsFixture.h"
#include "design/shell/ShellValues.h"

// The clock, the countdowns and the coin panel on every screen height a phone in portrait gives the
// 1080-wide reference, from 3:4 to 9:21, checked through the tree: each part inside its panel, nothing
// overlapping, buttons finger-sized, the time tall enough for its font.
namespace {

bool Inside(engine::Rect inner, engine::Rect outer) {
    // Half a unit of tolerance absorbs float rounding: a part ending at 1080.4 in a panel ending
    // at 1080 still counts as inside.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}
bool Overlap(engine::Rect a, engine::Rect b) {
    // The strict comparisons let parts touch: one ending at y 100 and one starting there give 100
    // < 100, which is false, so they do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every named part inside `panel` and clear of every other.
void ExpectLaidOut(MatchAidsApp& m, const std::string& panel, const std::vector<std::string>& parts) {
    const engine::Rect outer = m.at(panel).worldBounds();
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect r = m.at(panel + "/" + parts[i]).worldBounds();
        EXPECT_TRUE(Inside(r, outer)) << panel << "/" << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(r, m.at(panel + "/" + parts[j]).worldBounds()))
                << parts[i] << " and " << parts[j];
    }
}

void ExpectTimeFits(MatchAidsApp& m, const std::string& label) {
    const auto* text = m.at(label).GetComponent<engine::Text>();
    EXPECT_GE(m.at(label).worldBounds().h, text->fontSize) << label;
}

class MatchAidsShapes : public ::testing::TestWithParam<float> {
  protected:
    MatchAidsShapes() {
        // As in the app: the pages stop at the menu bar.
        m.at("Pages").Stretch(0, 0, 0, ShellValues::menuBarHeight);
        // The fixture's constructor ran its frame before this size was set, so the new size needs
        // a frame of its own before anything is measured.
        m.app.scene.SetReferenceSize({1080, GetParam()});
        m.app.frames(1);
    }
    MatchAidsApp m;
};

TEST_P(MatchAidsShapes, CountdownBoxesFitEachPlayersHalf) {
    m.at(MatchAidsApp::kCoin).SetActive(false);
    m.countdown().InitTimer(90);
    m.app.frames(2);
    const std::string panel = MatchAidsApp::kCountdown;
    ExpectLaidOut(m, panel, {"Box", "BoxPlayer2"});
    for (const char* box : {"/Box", "/BoxPlayer2"}) {
        SCOPED_TRACE(box);
        // The countdown is running, so Paused is hidden; its rectangle is measured all the same,
        // because it needs free room once it appears.
        ExpectLaidOut(m, panel + box, {"Title", "Round", "Time", "Paused", "BtnPause", "BtnDone"});
        ExpectTimeFits(m, panel + box + "/Time");
        for (const char* button : {"/BtnPause", "/BtnDone"})
            EXPECT_GE(m.at(panel + box + button).worldBounds().h, 110) << button;
    }
    m.app.tap(panel + "/BoxPlayer2/BtnPause");
    EXPECT_TRUE(m.at(panel + "/Box/Paused").activeSelf());
}

TEST_P(MatchAidsShapes, CoinPanelKeepsTitleCoinAndTextsApart) {
    const std::string panel = MatchAidsApp::kCoin;
    ExpectLaidOut(m, panel, {"Title", "Coin", "TextTapToFlip"});
    // TextTapToFlip and PlayerStarts are in separate lists and never compared with each other, so
    // they may share the same place.
    ExpectLaidOut(m, panel, {"Title", "Coin", "PlayerStarts"});
    ExpectLaidOut(m, panel + "/PlayerStarts", {"TextStarts", "TextClose"});
}

TEST_P(MatchAidsShapes, ClockStaysInTheRoomTheBoardLeavesIt) {
    m.ShowClockOnly();
    const std::string clock = MatchAidsApp::kClock;
    EXPECT_TRUE(Inside(m.at(clock).worldBounds(), m.at("Pages/Vesk/CenterPanel/ClockArea").worldBounds()));
    ExpectLaidOut(m, clock, {"Player2", "Player1"});
    for (const char* half : {"/Player1", "/Player2"}) ExpectTimeFits(m, clock + half + "/Time");
}

INSTANTIATE_TEST_SUITE_P(Heights, MatchAidsShapes, ::testing::Values(1440.0f, 1920.0f, 2400.0f, 2520.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // GoogleTest allows no dot in a test name: the cast turns 1440.0f
                             // into H1440. Heights that differ only after the point would collide.
                             return "H" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
