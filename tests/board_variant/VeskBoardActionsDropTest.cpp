/*
 * Checks what happens when tray items are dropped on rows, and how the tray behaves under the
 * pointer. A drop lays an effect or clears effects; laying recounts at once, clearing only after a
 * delay. Rows r and r + 3 are the same row for the two players: weather covers both, other effects
 * stay on the row they were dropped on. The last tests look at the drag itself, where the
 * direction of the first movement decides between lifting an item and scrolling the tray.
 */
#include <gtest/gtest.h>

#include "VeskBoardActionsTestFixture.h"

namespace {

using Kind = VeskManager::toDrop;
using F = VeskBoardFixture;

TEST(VeskBoardActionsDrop, WeatherCoversTheSameRowOfBothPlayers) {
    struct Case {
        const char* name;
        int preWeatherRow;  // -1: none
        int dropRow;
        std::vector<std::pair<int, std::vector<std::string>>> expected;  // effect area -> weather names
    };
    // The last two cases start with weather already there. One drop must then add only what is
    // missing: with frost on row 3, a drop on row 0 lays one frost there and leaves row 3 with
    // one, not two.
    const Case cases[] = {
        {"frost on row 0", -1, 0, {{0, {"MRÁZ"}}, {3, {"MRÁZ"}}, {1, {}}, {4, {}}}},
        {"fog on row 4", -1, 4, {{4, {"MLHA"}}, {1, {"MLHA"}}, {0, {}}, {3, {}}}},
        {"rain on row 2", -1, 2, {{2, {"DÉŠŤ"}}, {5, {"DÉŠŤ"}}}},
        {"only the missing half", 3, 0, {{0, {"MRÁZ"}}, {3, {"MRÁZ"}}}},
        {"again on a covered row", 0, 3, {{0, {"MRÁZ"}}, {3, {"MRÁZ"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VeskActionsFixture f;
        if (c.preWeatherRow == 3) f.addEffect(3, VeskEffectKind::Frost);
        if (c.preWeatherRow == 0) {
            f.addEffect(0, VeskEffectKind::Frost);
            f.addEffect(3, VeskEffectKind::Frost);
        }
        // The remainder gives player 1's row and adding 3 gives player 2's. For a drop on row 4
        // these are rows 1 and 4.
        f.addCard(c.dropRow % 3, {5});
        f.addCard(c.dropRow % 3 + 3, {7});
        f.recount();
        f.drop("Pocasi", c.dropRow);
        for (const auto& [area, names] : c.expected) EXPECT_EQ(f.effectNames(area), names) << "area " << area;
        // Recounted at once: the weather holds both players' cards at 1.
        EXPECT_EQ(f.rowLabel(c.dropRow % 3), "1");
        EXPECT_EQ(f.rowLabel(c.dropRow % 3 + 3), "1");
        for (auto& e : f.manager->effects[c.dropRow]->children()) EXPECT_EQ(e->tag(), "Untagged");
    }
}

TEST(VeskBoardActionsDrop, OnceOnlyEffectsRefuseASecondOthersStack) {
    struct Case {
        const char* item;
        Kind kind;
        size_t afterTwoDrops;
        std::string label;  // row 1 with cards 3 and 4
    };
    // Without effects the row counts 3 + 4 = 7. Two Rozbresk add 2 to each of the two cards, which
    // gives 7 + 4 = 11.
    const Case cases[] = {
        {"Lezak", Kind::LEZAK, 1, "14"},       {"KrvavyMesic", Kind::KRVAVY_MESIC, 1, "7"},
        {"Rozbresk", Kind::ROZBRESK, 2, "11"}, {"DablovaPecka", Kind::DABLOVA_PECKA, 2, "3"},
        {"Hrom", Kind::HROM, 2, "14"},         {"Yrden", Kind::YRDEN, 2, "3"},  // both act: 3-2 and 4-2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        VeskActionsFixture f;
        f.addCard(1, {3});
        f.addCard(1, {4});
        f.drop(c.item, 1);
        f.drop(c.item, 1);
        // The vector repeats the kind as often as it should be there, so both the number of
        // effects and their kind are checked.
        EXPECT_EQ(f.effectKinds(1), std::vector<Kind>(c.afterTwoDrops, c.kind));
        EXPECT_EQ(f.effectKinds(4), std::vector<Kind>{}) << "only weather comes in pairs";
        EXPECT_EQ(f.rowLabel(1), c.label);
    }
}

TEST(VeskBoardActionsDrop, EffectClearingKeepsOnlyWeatherAndDaybreakAfterTheDelay) {
    VeskActionsFixture f;
    f.addCard(0, {4});
    // Three of these eight should survive, and they are spread out at the start, in the middle and
    // near the end. Skipping a neighbour while removing would leave an extra effect behind.
    for (auto kind : {VeskEffectKind::Frost, VeskEffectKind::Rozbresk, VeskEffectKind::Lezak,
                      VeskEffectKind::DablovaPecka, VeskEffectKind::Yrden, VeskEffectKind::Hrom,
                      VeskEffectKind::Rozbresk, VeskEffectKind::KrvavyMesic})
        f.addEffect(0, kind);
    f.addEffect(3, VeskEffectKind::Yrden);
    f.recount();
    const std::string before = f.rowLabel(0);

    f.drop("Dwimeritka", 0);
    // The survivors keep their order. FRFORA is the kind reported for the frost laid above.
    EXPECT_EQ(f.effectKinds(0), (std::vector<Kind>{Kind::FRFORA, Kind::ROZBRESK, Kind::ROZBRESK}));
    EXPECT_EQ(f.effectKinds(3), std::vector<Kind>{Kind::YRDEN}) << "the opponent's row is not touched";
    EXPECT_EQ(f.rowLabel(0), before) << "recounted only after the delay";
    f.app.advance(0.11);
    // The weather holds the 4 at 1, and each of the two daybreaks adds 1.
    EXPECT_EQ(f.rowLabel(0), "3");  // weather 1, two daybreaks +2

    // Nothing left to clear: still no failure, still a recount.
    f.drop("Dwimeritka", 5);
    f.app.advance(0.11);
    EXPECT_EQ(f.effectKinds(5), std::vector<Kind>{});
}

TEST(VeskBoardActionsDrop, KindsWithoutATrayItemChangeNothing) {
    for (Kind kind : {Kind::NOTHINK, Kind::DEMOTIVACE, Kind::MOVING_CARD}) {
        SCOPED_TRACE(static_cast<int>(kind));
        VeskActionsFixture f;
        f.addCard(2, {5});  // not yet recounted: a recount would show it
        // The kind is set directly and the drop is called by hand, as no tray item exists to drag
        // for these kinds.
        f.manager->SetDroppigObject(kind);
        f.manager->CreateNewObjectByDropping(2);
        // Longer than the delay of a late recount, so one started by mistake would have changed
        // the label by now.
        f.app.advance(0.2);
        EXPECT_EQ(f.cards(2), 1u);
        EXPECT_EQ(f.effectKinds(2), std::vector<Kind>{});
        EXPECT_EQ(f.rowLabel(2), "0");
    }
}

TEST(VeskBoardActionsDrop, TrayItemGoesBackToItsPlaceAndAreasShowOnlyDuringTheDrag) {
    VeskActionsFixture f;
    f.showTrayItem("Yrden");
    engine::Object& item = f.app.at(VeskActionsFixture::TrayItem("Yrden"));
    // The position among the siblings is noted before the drag, because returning to the right
    // parent alone could still leave the item at the wrong place in the tray.
    const size_t index = item.siblingIndex();
    engine::Vec2 start = item.worldBounds().Center();
    f.app.pointerDown(start);
    f.app.pointerMove({start.x, start.y + 20});  // towards the board: a sideways start would scroll the tray
    f.app.pointerMove({start.x + 20, start.y + 200});
    // A tray item shows the drop areas of all six rows; the move areas are for cards already on
    // the board.
    for (int r = 0; r < 6; ++r) {
        EXPECT_TRUE(f.app.at(F::RowPath(r) + "/DropArea").activeSelf());
        EXPECT_FALSE(f.app.at(F::RowPath(r) + "/MoveArea").activeSelf());
    }
    EXPECT_FALSE(f.app.at("Pages/Vesk/EffectsTray").activeSelf()) << "a drag closes the tray";
    // The item has to leave the tray's branch while it is dragged, since an inactive tray would
    // hide it along with its other children.
    EXPECT_EQ(item.parent(), f.manager->movingCardParent.get());
    EXPECT_NEAR(item.worldPosition().x, start.x + 20, 0.5);
    EXPECT_NEAR(item.worldPosition().y, start.y + 200, 0.5);

    // Released over the centre panel, outside every area: nothing is laid.
    f.app.pointerUp(f.app.at("Pages/Vesk/CenterPanel").worldBounds().Center());
    for (int r = 0; r < 6; ++r) {
        EXPECT_FALSE(f.app.at(F::RowPath(r) + "/DropArea").activeSelf());
        EXPECT_EQ(f.effectKinds(r), std::vector<Kind>{});
    }
    EXPECT_EQ(item.parent()->name(), "TrayContent");
    EXPECT_EQ(item.siblingIndex(), index);
    // The item must accept the pointer again, or it couldn't be dragged a second time.
    EXPECT_TRUE(item.GetComponent<engine::Image>()->pointerTarget);
    EXPECT_EQ(f.manager->DroppigObject(), Kind::YRDEN) << "kept after the drag";
}

}  // namespace

namespace {

TEST(VeskBoardActionsDrop, TheTrayScrollsSidewaysUnderAFinger) {
    VeskActionsFixture f;
    f.app.tap("Pages/Vesk/BtnEfekty");
    engine::Object& last = f.app.at(VeskActionsFixture::TrayItem("Dwimeritka"));
    // The screen is 1080 units wide.
    ASSERT_GT(last.worldBounds().x, 1080) << "the last item starts off screen";
    // A finger on an item, moving sideways, pulls the tray to the left.
    engine::Vec2 strip = f.app.at(VeskActionsFixture::TrayItem("NovaKarta")).worldBounds().Center();
    f.app.pointerDown(strip);
    // Ten moves of 200 units pull the strip 2000 to the left, and the release happens at the point
    // of the last move.
    for (int i = 1; i <= 10; ++i) f.app.pointerMove({strip.x - 200.0f * static_cast<float>(i), strip.y});
    f.app.pointerUp({strip.x - 2000, strip.y});
    // The right edge of the last item is now on the screen, with half a unit allowed for rounding.
    // The drag below needs the item there to pick it up.
    EXPECT_LT(last.worldBounds().x + last.worldBounds().w, 1080.5f);
    EXPECT_TRUE(f.app.at("Pages/Vesk/EffectsTray").activeSelf()) << "scrolling is not a drag of an item";
    f.app.drag(VeskActionsFixture::TrayItem("Dwimeritka"), VeskBoardFixture::RowPath(2) + "/DropArea");
    EXPECT_FALSE(f.app.at("Pages/Vesk/EffectsTray").activeSelf());
}

}  // namespace
