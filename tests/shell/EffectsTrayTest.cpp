#include <gtest/gtest.h>

#include "WholeAppFixture.h"
#include "engine/LayoutGroup.h"

namespace {

constexpr const char* kTray = "Pages/Vesk/EffectsTray";
constexpr const char* kContent = "Pages/Vesk/EffectsTray/TrayContent";

// The whole design on the variant page after its coin toss, with the effects tray open.
struct OpenTray : WholeApp {
    OpenTray() {
        app.tap("MenuBar/BtnVesk");
        app.tap("Pages/Vesk/CoinPanel");
        app.advance(6);
        app.tap("Pages/Vesk/CoinPanel");
        app.advance(1);
        app.tap("Pages/Vesk/BtnEfekty");
        app.frames(1);
    }
    float contentX() { return app.at(kContent).localPosition().x; }
    float pitch() {
        engine::Object& content = app.at(kContent);
        return content.children().front()->layoutSize().x + content.layoutGroup()->spacing;
    }
};

TEST(EffectsTray, EachArrowTapMovesTheTrayByOneItem) {
    OpenTray t;
    const std::string right = std::string(kTray) + "/SipkaVpravo";
    const std::string left = std::string(kTray) + "/SipkaVlevo";
    ASSERT_FALSE(t.app.at(left).activeSelf());  // at its left end
    const float start = t.contentX();
    const float pitch = t.pitch();
    ASSERT_GT(pitch, 100);

    t.app.tap(right);  // fails the test if the item under the arrow took the tap
    EXPECT_FLOAT_EQ(t.contentX(), start - pitch);
    t.app.tap(right);
    EXPECT_FLOAT_EQ(t.contentX(), start - 2 * pitch);
    ASSERT_TRUE(t.app.at(left).activeSelf());
    t.app.tap(left);
    EXPECT_FLOAT_EQ(t.contentX(), start - pitch);

    // Finger-sized, and the tray is still open: a tap is no drag of an effect onto the board.
    EXPECT_GE(t.app.at(right).layoutSize().x, 110);
    EXPECT_TRUE(t.app.at(kTray).activeSelf());
}

}  // namespace
