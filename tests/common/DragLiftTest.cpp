/*
 * Tests lifting an item out of its row for dragging and putting it back. Lift() moves the item
 * under another parent without shifting it on screen and stops its images from catching the
 * pointer; Follow() moves it, and PutBack() restores parent, place and pointer. The cases include
 * another target parent, a child removed during the drag, and a row that is gone by the time the
 * item returns.
 */
#include <gtest/gtest.h>

#include "common/DragLift.h"
#include "support/TestApp.h"

namespace {

// A row of three items; the middle one, with a pointer-catching child and a plain decoration, is lifted.
struct LiftFixture {
    TestApp app;
    engine::Object& row = app.root().CreateChild("Row");
    engine::Object& moving = app.root().CreateChild("Moving");
    engine::Object& first = row.CreateChild("First");
    engine::Object& item = row.CreateChild("Item");
    engine::Object& last = row.CreateChild("Last");
    engine::Image& face = item.AddComponent<engine::Image>(engine::Color{1, 1, 1, 1}, true);
    engine::Image& badge =
        item.CreateChild("Badge").AddComponent<engine::Image>(engine::Color{1, 1, 1, 1}, true);
    // The last argument says whether the image catches the pointer; this one does not, and must
    // not after the drag either.
    engine::Image& shade =
        item.CreateChild("Shade").AddComponent<engine::Image>(engine::Color{0, 0, 0, 1}, false);
    DragLift lift;

    LiftFixture() {
        // Offsets on both levels make local and world positions differ, so mixing them up would
        // show.
        row.SetLocalPosition({100, 200, 0});
        item.SetLocalPosition({30, 40, 0});
    }
};

TEST(DragLift, LiftsAboveTheBoardWithoutThePointerAndPutsBack) {
    struct Case {
        const char* name;
        bool keepOrder;
        size_t index;
    };
    // Among three items the middle place is index 1 and the last is index 2.
    for (const Case& c : {Case{"at its own place", true, 1}, Case{"last", false, 2}}) {
        SCOPED_TRACE(c.name);
        LiftFixture f;
        engine::Vec3 onScreen = f.item.worldPosition();
        f.lift.Lift(f.item, &f.moving);
        EXPECT_TRUE(f.lift.lifted());
        EXPECT_EQ(f.item.parent(), &f.moving);
        EXPECT_EQ(f.item.worldPosition(), onScreen) << "lifting does not move it on screen";
        EXPECT_FALSE(f.face.pointerTarget);
        EXPECT_FALSE(f.badge.pointerTarget);

        // Moves the item well away, so its return to {30, 40, 0} proves that the old local
        // position is restored.
        DragLift::Follow(f.item, {500, 600});
        f.lift.PutBack(f.item, c.keepOrder);
        EXPECT_FALSE(f.lift.lifted());
        EXPECT_EQ(f.item.parent(), &f.row);
        EXPECT_EQ(f.item.siblingIndex(), c.index);
        EXPECT_EQ(f.item.localPosition(), (engine::Vec3{30, 40, 0}));
        EXPECT_TRUE(f.face.pointerTarget);
        EXPECT_TRUE(f.badge.pointerTarget);
        EXPECT_FALSE(f.shade.pointerTarget) << "an image that never caught the pointer does not start to";
    }
}

TEST(DragLift, PutsBackUnderAnotherParentAndSkipsWhatWasRemovedMeanwhile) {
    LiftFixture f;
    engine::Object& panel = f.app.root().CreateChild("Panel");
    f.lift.Lift(f.item, &f.moving);
    // Removed during the drag, so PutBack must not touch this image any more.
    f.item.FindChild("Badge")->DestroyNow();
    f.lift.PutBack(f.item, &panel, false);
    EXPECT_EQ(f.item.parent(), &panel);
    EXPECT_TRUE(f.face.pointerTarget);

    // Its row went while it was lifted: it stays where it travelled, and gets the pointer back.
    LiftFixture g;
    g.lift.Lift(g.item, &g.moving);
    // The item survives because its parent is now Moving; the other two items go with the row.
    g.row.DestroyNow();
    g.lift.PutBack(g.item, true);
    EXPECT_EQ(g.item.parent(), &g.moving);
    EXPECT_TRUE(g.face.pointerTarget);
}

}  // namespace
