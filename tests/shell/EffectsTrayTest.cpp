#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WholeAppFixture.h"
#include "board_variant/VeskManager.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"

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
    bool dropAreasShown() { return app.at("Pages/Vesk/Player1Rows/Row0/DropArea").activeSelf(); }
};

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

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

// The open tray lies between the two players' totals; every control in it stays clear of them, and the close
// control and the last item can both be reached.
TEST(EffectsTray, OpenTrayLeavesBothTotalsReadable) {
    OpenTray t;
    const engine::Rect tray = t.app.at(kTray).worldBounds();
    for (const char* total : {"Pages/Vesk/CenterPanel/Player1Sum", "Pages/Vesk/CenterPanel/Player2Sum"})
        EXPECT_FALSE(Overlap(tray, t.app.at(total).worldBounds())) << total;
    const engine::Rect close = t.app.at(std::string(kTray) + "/Zavrit").worldBounds();
    EXPECT_GE(close.w, 110);
    EXPECT_GE(close.h, 110);

    // Scrolled to its right end, the last item sits clear of the close control and the arrow beside it.
    t.app.at(kTray).scrollView()->ScrollBy({-100000, 0});
    t.app.frames(1);
    const engine::Rect last = t.app.at(std::string(kContent) + "/Dwimeritka").worldBounds();
    EXPECT_LE(last.x + last.w, close.x);
    EXPECT_LE(last.x + last.w, 1080);
    t.app.tap(std::string(kTray) + "/Zavrit");
    EXPECT_FALSE(t.app.at(kTray).activeSelf());
}

// A finger that starts on an item: the drag's first movement says whether it browses the tray or takes the
// item to the board.
TEST(EffectsTray, TheFirstMovementOfADragOnAnItemScrollsTheTrayOrLiftsTheItem) {
    struct Case {
        const char* what;
        engine::Vec2 firstMove;
        bool scrolls;
    } cases[] = {
        {"sideways to the left", {-40, 6}, true},
        {"sideways to the right, at the left end", {40, -6}, true},
        {"towards player 1's rows", {0, 40}, false},
        {"towards player 2's rows", {-5, -40}, false},
        {"slanting towards the board", {30, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenTray t;
        const std::string item = std::string(kContent) + "/Pocasi";
        engine::Object& o = t.app.at(item);
        const engine::Vec2 start = o.worldBounds().Center();
        const float before = t.contentX();
        t.app.pointerDown(start);
        t.app.pointerMove({start.x + c.firstMove.x, start.y + c.firstMove.y});
        t.app.pointerMove({start.x + 2 * c.firstMove.x, start.y + 2 * c.firstMove.y});
        if (c.scrolls) {
            EXPECT_TRUE(t.app.at(kTray).activeSelf());
            EXPECT_FALSE(t.dropAreasShown());
            EXPECT_EQ(o.parent(), &t.app.at(kContent)) << "the item stays in the tray";
            // The content follows the finger, within its ends.
            const float expected = std::min(0.0f, before + 2 * c.firstMove.x);
            EXPECT_FLOAT_EQ(t.contentX(), expected);
        } else {
            EXPECT_FALSE(t.app.at(kTray).activeSelf()) << "lifting an item closes the tray";
            EXPECT_TRUE(t.dropAreasShown());
            EXPECT_EQ(o.parent(), VeskManager::instance->movingCardParent.get());
            EXPECT_FLOAT_EQ(t.contentX(), before);
        }
        t.app.pointerUp({start.x + 2 * c.firstMove.x, start.y + 2 * c.firstMove.y});
        EXPECT_EQ(o.parent(), &t.app.at(kContent)) << "back in the tray after the release";
        EXPECT_FALSE(t.dropAreasShown());
    }
}

}  // namespace

namespace {

// The classic board's tray icons lie between its totals too.
TEST(EffectsTray, ClassicTrayIconsLeaveBothTotalsReadable) {
    WholeApp w;
    w.app.tap("MenuBar/BtnKardel");
    const std::string center = "Pages/Kardel/CenterPanel/";
    for (const char* icon : {"NovaKarta", "Pocasi", "Roh", "Jasno"})
        for (const char* total : {"Player1Sum", "Player2Sum"})
            EXPECT_FALSE(
                Overlap(w.app.at(center + icon).worldBounds(), w.app.at(center + total).worldBounds()))
                << icon << " over " << total;
}

}  // namespace
