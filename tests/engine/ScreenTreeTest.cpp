/*
 * Checks the object tree and the geometry computed from it: order of children, lookup, activity,
 * removal, weak references, anchors and layout groups. The tests build small trees under a 1080 x
 * 1920 root, with y growing downwards, and compare exact rectangles where the arithmetic allows
 * it. Anchored sizes and bounds are read straight after a change, while the layout group tests
 * step a frame first, since that is when groups place their children.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "support/TestApp.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {
// Lists inactive children as well, and leaves a space after each name, so the expected strings end
// in one.
std::string ChildNames(const Object& o) {
    std::string out;
    for (auto& c : o.children()) out += c->name() + " ";
    return out;
}
}  // namespace

TEST(ScreenTree, ChildOrderAndReparenting) {
    TestApp app;
    Object& a = app.root().CreateChild("A");
    Object& b = app.root().CreateChild("B");
    Object& x = a.CreateChild("X");
    a.CreateChild("Y");
    EXPECT_EQ(ChildNames(a), "X Y ");

    x.SetParent(b);
    EXPECT_EQ(ChildNames(a), "Y ");
    EXPECT_EQ(x.parent(), &b);
    x.SetParent(a);  // back as the last child
    EXPECT_EQ(ChildNames(a), "Y X ");
    x.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(a), "X Y ");

    // An object cannot become a child of its own descendant.
    a.SetParent(x);
    // The refused move changes nothing and does not throw.
    EXPECT_EQ(a.parent(), &app.root());
}

TEST(ScreenTree, ReparentKeepsWorldPositionOnlyWhenAsked) {
    TestApp app;
    Object& left = app.root().CreateChild("Left");
    left.SetLocalPosition({100, 200, 0});
    Object& turned = app.root().CreateChild("Turned");
    turned.SetLocalPosition({500, 900, 0});
    turned.SetLocalRotation({0, 0, 180});
    Object& item = left.CreateChild("Item");
    item.SetLocalPosition({10, 20, 0});
    Vec3 before = item.worldPosition();

    item.SetParent(turned, true);
    EXPECT_NEAR(item.worldPosition().x, before.x, 1e-3);
    EXPECT_NEAR(item.worldPosition().y, before.y, 1e-3);
    // The parent is turned by 180 degrees, so keeping the item upright means that its local
    // rotation was changed to cancel that, not just its position.
    EXPECT_NEAR(item.worldRotationZ(), 0, 1e-3);  // still upright on screen

    item.SetParent(left, false);
    // Set again because keeping the world position above rewrote the local one.
    item.SetLocalPosition({10, 20, 0});
    item.SetParent(turned, false);
    EXPECT_EQ(item.localPosition(), (Vec3{10, 20, 0}));
    // Turned sits at the root's centre plus (500, 900); the child is mirrored through it.
    EXPECT_NEAR(item.worldPosition().x, 540 + 500 - 10, 1e-3);
    EXPECT_NEAR(item.worldPosition().y, 960 + 900 - 20, 1e-3);
}

TEST(ScreenTree, PathsTagsAndActivity) {
    TestApp app;
    Object& rows = app.root().CreateChild("Rows");
    for (int i = 0; i < 3; ++i) rows.CreateChild("Row").SetInt("row", i);
    // Siblings may share a name: an index in brackets counts from 0 among those of that name, and
    // a bare name means the first. Find returns null when the index is past the last one.
    EXPECT_EQ(app.at("Rows/Row[2]").GetInt("row"), 2);
    EXPECT_EQ(app.at("Rows/Row").GetInt("row"), 0);
    EXPECT_EQ(app.root().Find("Rows/Row[3]"), nullptr);
    EXPECT_EQ(app.at("Rows/Row[1]").GetInt("missing", -7), -7);

    Object& first = rows.child(1)->CreateChild("Card");
    Object& second = rows.child(2)->CreateChild("Card");
    first.SetTag("NewObject");
    second.SetTag("NewObject");
    EXPECT_EQ(app.root().FindWithTag("NewObject"), &first);  // tree order
    rows.child(1)->SetActive(false);
    // Deactivating the row leaves the card's own flag on; only the combined state, which takes in
    // the ancestors, turns off.
    EXPECT_FALSE(first.activeInHierarchy());
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(app.root().FindWithTag("NewObject"), &second);  // inactive objects are not found
    rows.SetActive(false);
    EXPECT_FALSE(second.activeInHierarchy());
    EXPECT_EQ(app.root().FindWithTag("NewObject"), nullptr);
}

TEST(ScreenTree, RemovalAtOnceAndAtEndOfFrame) {
    TestApp app;
    Object& row = app.root().CreateChild("Row");
    Object& a = row.CreateChild("A");
    Object& b = row.CreateChild("B");
    engine::Ref<Object> refA(a), refB(b);

    a.Destroy();
    // Destroy only marks the object: until the frame ends it still counts as a child and weak
    // references still reach it. DestroyNow takes effect before it returns.
    EXPECT_EQ(row.childCount(), 2u) << "a deferred removal keeps the object until the frame ends";
    EXPECT_TRUE(refA);
    b.DestroyNow();
    EXPECT_EQ(row.childCount(), 1u);
    EXPECT_FALSE(refB);
    app.frames(1);
    EXPECT_EQ(row.childCount(), 0u);
    EXPECT_FALSE(refA);
}

TEST(ScreenTree, WeakReferencesToComponentsEmptyWithTheirObject) {
    TestApp app;
    Object& o = app.root().CreateChild("O");
    Object& child = o.CreateChild("Child");
    auto& image = child.AddComponent<engine::Image>();
    engine::Ref<engine::Image> ref(image);
    engine::Ref<Object> childRef(child);
    EXPECT_EQ(ref.get(), &image);
    // Removing the parent takes the child and its component along, and the references to both must
    // read as null from then on.
    o.DestroyNow();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(childRef.get(), nullptr);
    engine::Ref<Object> copy = childRef;
    EXPECT_FALSE(copy);
}

TEST(ScreenTree, AnchorsPivotAndStretch) {
    TestApp app;
    Object& panel = app.root().CreateChild("Panel");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.Stretch(0, 100, 0, 150);  // full width, 100 from the top, 150 from the bottom
    // The height is what the margins leave: 1920 - 100 - 150 = 1670.
    EXPECT_EQ(panel.layoutSize(), (Vec2{1080, 1670}));
    EXPECT_EQ(panel.worldBounds(), (engine::Rect{0, 100, 1080, 1670}));

    Object& corner = panel.CreateChild("Corner");
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSize({200, 50});
    // Anchor and pivot at (1, 1) pin the corner's bottom-right to the panel's, which is (1080,
    // 1770); minus the size of 200 x 50 that gives (880, 1720).
    EXPECT_EQ(corner.worldBounds(), (engine::Rect{880, 1720, 200, 50}));

    app.scene.SetReferenceSize({1080, 2340});  // a taller screen stretches the panel only
    // The margins stay, so the height becomes 2340 - 250 = 2090. The panel's bottom moves to 2190
    // and the corner, still 50 high, follows to 2140.
    EXPECT_EQ(panel.layoutSize(), (Vec2{1080, 2090}));
    EXPECT_EQ(corner.worldBounds().y, 2140);
}

TEST(Layout, GroupsPlaceActiveChildren) {
    struct Case {
        engine::LayoutAxis axis;
        std::vector<engine::Rect> expected;  // screen rectangles of the three children
    };
    // Padding puts the first child at (10, 20). A column then steps by 50 + 10 and a row by 100 +
    // 10; the row does not wrap, although its third child ends at 330 in a box 240 wide. The grid
    // fits two cells, since 10 + 100 + 10 + 100 + 10 = 230, and starts its next line at y = 80.
    const Case cases[] = {
        {engine::LayoutAxis::Vertical, {{10, 20, 100, 50}, {10, 80, 100, 50}, {10, 140, 100, 50}}},
        {engine::LayoutAxis::Horizontal, {{10, 20, 100, 50}, {120, 20, 100, 50}, {230, 20, 100, 50}}},
        {engine::LayoutAxis::Grid, {{10, 20, 100, 50}, {120, 20, 100, 50}, {10, 80, 100, 50}}},
    };
    for (const auto& c : cases) {
        TestApp app;
        Object& box = app.root().CreateChild("Box");
        box.SetAnchors({0, 0}, {0, 0});
        box.SetPivot({0, 0});
        box.SetSize({240, 400});
        auto& g = box.AddComponent<engine::LayoutGroup>(c.axis);
        g.padding = {10, 10, 20, 0};
        g.spacing = 10;
        g.spacingY = 10;
        g.cellSize = {100, 50};
        g.alignment = {0, 0};
        for (int i = 0; i < 4; ++i) box.CreateChild("Item").SetSize({100, 50});
        box.child(1)->SetActive(false);  // inactive children take no place
        app.frames(1);
        // Leaves out child 1, the inactive one, so that the index matches the expected rectangles.
        const Object* shown[] = {box.child(0), box.child(2), box.child(3)};
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(shown[i]->worldBounds(), c.expected[i]) << "axis " << int(c.axis) << " item " << i;
    }
}

TEST(Layout, FitsContentAndControlsChildWidth) {
    TestApp app;
    Object& list = app.root().CreateChild("List");
    list.SetSize({500, 0});
    auto& g = list.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    g.spacing = 5;
    g.padding = {0, 0, 10, 10};
    g.fitHeight = true;
    g.controlChildWidth = true;
    for (int h : {100, 200, 300}) list.CreateChild("Note").SetSize({10, static_cast<float>(h)});
    app.frames(1);
    // Both paddings, the three heights and the two gaps add up to 630, replacing the initial
    // height of 0. The last two padding values are therefore the vertical ones.
    EXPECT_EQ(list.size().y, 10 + 100 + 5 + 200 + 5 + 300 + 10);
    EXPECT_EQ(list.child(2)->layoutSize(), (Vec2{500, 300}));
}

TEST(Layout, AFittingGridGrowsBackWhenCellsAreAdded) {
    TestApp app;
    Object& grid = app.root().CreateChild("Grid");
    grid.SetAnchors({0, 0}, {0, 0});
    grid.SetPivot({0, 0});
    auto& g = grid.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    g.cellSize = {100, 50};
    g.fitWidth = g.fitHeight = true;
    grid.CreateChild("Cell").SetSize({100, 50});
    app.frames(1);
    EXPECT_EQ(grid.size(), (Vec2{100, 50}));
    for (int i = 0; i < 4; ++i) grid.CreateChild("Cell").SetSize({100, 50});
    app.frames(1);
    // The number of columns must come from the room available and not from the grid's own width:
    // fitted to one cell it is 100 wide, and counting columns from that would stack all five
    // cells.
    EXPECT_EQ(grid.size(), (Vec2{500, 50})) << "five cells fit side by side on the 1080-wide screen";
}
