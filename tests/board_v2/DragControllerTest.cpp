#include <gtest/gtest.h>

#include "board_v2/BoardV2Fixture.h"
#include "board_variant/VeskBoardFixture.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"

namespace {

using engine::Object;
using engine::Vec2;

Vec2 Centre(const Object& o) {
    engine::Rect r = o.worldBounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A second finger on the same screen: its own press state machine over the same tree, as a touch screen
// with two touches would have; the app's own pointer is the first finger. Its events reach the handlers at
// once, before the next frame's layout puts the row's cards back in line.
struct SecondFinger {
    TestApp& app;
    engine::EventSystem events{app.scene};

    void down(Vec2 p) {
        events.PointerDown(p);
        events.Dispatch();
    }
    void move(Vec2 p) {
        events.PointerMove(p);
        events.Dispatch();
    }
    void up(Vec2 p) {
        events.PointerUp(p);
        events.Dispatch();
    }
    // Presses on the card where it lies now, and fails when something else would take the touch.
    Vec2 grab(const CardV2Parts& card) {
        const Vec2 at = Centre(*card.object);
        EXPECT_EQ(events.HitTest(at), card.object);
        down(at);
        return at;
    }
};

// The real variant page, whose drop areas the end of a drag hides, under the small board with two cards
// in player 1's first row.
struct DragFixture {
    VeskBoardFixture vesk;
    TestApp& app = vesk.app;
    BoardV2Fixture f{app};
    GameManagerV2& manager = *f.board.manager;
    Object& row = *f.board.rowsP1[0]->cardsParent;
    CardV2Parts a =
        f.addCard(*f.board.rowsP1[0], ACard(5, 5, 0, false, false, false, false, false, false, false));
    CardV2Parts b =
        f.addCard(*f.board.rowsP1[0], ACard(3, 3, 0, false, false, false, false, false, false, false));

    DragFixture() { app.frames(1); }

    static Vec2 PastThreshold(Vec2 p) { return {p.x + engine::EventSystem::kDragThreshold + 4, p.y}; }
    // With the app's pointer: press on the card and move past the drag threshold. Returns where it pressed.
    Vec2 beginDrag(const CardV2Parts& card) {
        const Vec2 start = Centre(*card.object);
        app.pointerDown(start);
        app.pointerMove(PastThreshold(start));
        return start;
    }

    void showVariantDropAreas() {
        vesk.manager->ShowSelectionAreasByDraggingObjectRow(VeskManager::toDrop::CARD);
    }
    // How many of the variant board's six drop areas are shown.
    int variantDropAreasShown() {
        int shown = 0;
        for (int r = 0; r < 6; ++r) shown += app.at(VeskBoardFixture::RowPath(r) + "/DropArea").activeSelf();
        return shown;
    }
    bool lifted(const CardV2Parts& card) const {
        return card.object->parent() == manager.MovingObjectParent();
    }
    static bool takesPointer(const CardV2Parts& card) { return card.object->image()->pointerTarget; }
    // Where the card lay before its drag: its own place in the row, taking the pointer.
    void expectBackInRow(const CardV2Parts& card, size_t place) {
        EXPECT_EQ(card.object->parent(), &row);
        EXPECT_EQ(card.object->siblingIndex(), place);
        EXPECT_TRUE(takesPointer(card));
    }
};

TEST(DragV2, AnAcceptedDragCarriesTheCardAndPutsItBack) {
    DragFixture d;
    const engine::Vec3 rowPosition = d.a.object->localPosition();
    d.showVariantDropAreas();

    d.beginDrag(d.a);
    EXPECT_TRUE(d.lifted(d.a));
    EXPECT_TRUE(d.manager.IsObjectMoving());
    EXPECT_FALSE(d.takesPointer(d.a));
    EXPECT_EQ(d.a.drag->parentToReturn.get(), &d.row);
    EXPECT_EQ(d.a.drag->positionToReturn, rowPosition);

    const Vec2 over{540, 300};
    d.app.pointerMove(over);
    EXPECT_NEAR(d.a.object->worldPosition().x, over.x, 0.01);
    EXPECT_NEAR(d.a.object->worldPosition().y, over.y, 0.01);
    EXPECT_EQ(d.variantDropAreasShown(), 6);

    d.app.pointerUp(over);
    // Back where it was; the lock and the variant drop areas go.
    d.expectBackInRow(d.a, 0);
    EXPECT_EQ(d.a.object->localPosition(), rowPosition);
    EXPECT_FALSE(d.manager.IsObjectMoving());
    EXPECT_EQ(d.variantDropAreasShown(), 0);
}

TEST(DragV2, ADragBegunWhileAnotherRunsIsRefusedAndItsEndChangesNothing) {
    DragFixture d;
    SecondFinger second{d.app};
    d.beginDrag(d.a);
    ASSERT_TRUE(d.lifted(d.a));
    // The variant board is in the middle of a drag of its own.
    d.showVariantDropAreas();
    d.app.frames(1);
    const engine::Vec3 placeOfB = d.b.object->localPosition();
    const Vec2 startB = second.grab(d.b);

    second.move(d.PastThreshold(startB));
    ASSERT_TRUE(second.events.dragging());
    second.move({300, 900});
    d.expectBackInRow(d.b, 0);
    EXPECT_EQ(d.b.object->localPosition(), placeOfB);
    EXPECT_FALSE(d.b.drag->dragging());

    second.up({300, 900});
    // The refused end moves nothing, keeps the running drag's lock and leaves the drop areas alone.
    d.expectBackInRow(d.b, 0);
    EXPECT_EQ(d.b.object->localPosition(), placeOfB);
    EXPECT_TRUE(d.manager.IsObjectMoving());
    EXPECT_TRUE(d.lifted(d.a));
    EXPECT_EQ(d.variantDropAreasShown(), 6);

    // The running drag goes on and ends as usual.
    d.app.pointerMove({700, 400});
    EXPECT_NEAR(d.a.object->worldPosition().x, 700, 0.01);
    d.app.pointerUp({700, 400});
    d.expectBackInRow(d.a, 0);
    EXPECT_FALSE(d.manager.IsObjectMoving());
    EXPECT_EQ(d.variantDropAreasShown(), 0);
}

TEST(DragV2, ADragEndingAfterTheLockWasResetLeavesTheNewHoldersLock) {
    DragFixture d;
    SecondFinger second{d.app};
    const Vec2 startA = d.beginDrag(d.a);
    d.manager.Inicialize();
    const Vec2 startB = second.grab(d.b);
    second.move(d.PastThreshold(startB));
    ASSERT_TRUE(d.lifted(d.b));

    d.app.pointerUp(startA);
    d.expectBackInRow(d.a, 0);  // the first drag still puts its own card back
    EXPECT_TRUE(d.manager.IsObjectMoving()) << "the lock belongs to the second drag";
    second.up(startB);
    d.expectBackInRow(d.b, 0);  // the place it had when its own drag began
    EXPECT_FALSE(d.manager.IsObjectMoving());
}

TEST(DragV2, ACardRemovedInTheMiddleOfItsDragGivesTheLockBack) {
    DragFixture d;
    const Vec2 startA = d.beginDrag(d.a);
    ASSERT_TRUE(d.manager.IsObjectMoving());
    d.a.object->Destroy();
    d.app.frames(1);
    EXPECT_FALSE(d.manager.IsObjectMoving());
    d.app.pointerUp(startA);

    const Vec2 startB = d.beginDrag(d.b);
    EXPECT_TRUE(d.lifted(d.b));
    d.app.pointerUp(startB);
}

}  // namespace
