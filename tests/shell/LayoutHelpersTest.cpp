/*
 * Tests three layout helpers on small scenes built by hand. Each case gets a fresh TestApp or
 * fixture, except for the arrows, whose cases move one panel in turn. A test fills in the helper's
 * public fields, then either calls its method directly or runs frames to let it start by itself.
 * DimensionTransfer and SizeEditor_Rows are expected to remove their own object after that first
 * run, so their tests also look for the object's absence.
 */
#include <gtest/gtest.h>

#include "engine/LayoutGroup.h"
#include "shell/ArrowsHiderController.h"
#include "shell/DimensionTransfer.h"
#include "shell/SizeEditor_Rows.h"
#include "support/TestApp.h"

namespace {

using Mode = DimensionTransfer::DimensionMode;

// A source laid out at 400 x 300 and a target laid out at 100 x 50, both with fixed anchors, and the helper
// on an object of its own.
struct TransferFixture {
    // Must stay the first member: members are initialised in order, and the objects below are
    // created under its root.
    TestApp app;
    engine::Object& source = app.root().CreateChild("Source");
    engine::Object& target = app.root().CreateChild("Target");
    engine::Object& helperObject = app.root().CreateChild("Helper");
    DimensionTransfer& helper = helperObject.AddComponent<DimensionTransfer>();

    TransferFixture() {
        source.SetSize({400, 300});
        target.SetSize({100, 50});
        helper.sourceObject = source;
        helper.targetObject = target;
    }
};

// One row of the table: both modes, the factor, whether the ratio is kept, and the target's size
// before and after.
struct TransferCase {
    Mode source, target;
    float factor;
    bool ratio;
    engine::Vec2 targetStart;
    engine::Vec2 expected;
};

TEST(DimensionTransferTest, WritesTheScaledSourceDimensionsByMode) {
    // The source is 400 x 300. At factor 0.5, WIDTH to BOTH writes 400 * 0.5 = 200 to both sides.
    // With the ratio kept, a 100 x 50 target given width 200 gets height 100, and one given height
    // 150 gets width 300. NONE on either side leaves the target as it was.
    const TransferCase cases[] = {
        {Mode::WIDTH, Mode::BOTH, 0.5f, false, {100, 50}, {200, 200}},
        {Mode::HEIGHT, Mode::BOTH, 0.5f, false, {100, 50}, {150, 150}},
        {Mode::BOTH, Mode::BOTH, 0.5f, false, {100, 50}, {200, 150}},
        {Mode::WIDTH, Mode::WIDTH, 0.5f, false, {80, 60}, {200, 60}},
        {Mode::HEIGHT, Mode::HEIGHT, 0.5f, false, {80, 60}, {80, 150}},
        {Mode::WIDTH, Mode::WIDTH, 0.5f, true, {100, 50}, {200, 100}},
        {Mode::HEIGHT, Mode::HEIGHT, 0.5f, true, {100, 50}, {300, 150}},
        {Mode::BOTH, Mode::BOTH, 1, false, {100, 50}, {400, 300}},  // the default factor copies unchanged
        {Mode::NONE, Mode::BOTH, 0.5f, false, {80, 60}, {80, 60}},
        {Mode::WIDTH, Mode::NONE, 0.5f, false, {80, 60}, {80, 60}},
    };
    for (const auto& c : cases) {
        TransferFixture f;
        f.target.SetSize(c.targetStart);
        f.helper.sourceDimensions = c.source;
        f.helper.targetDimensions = c.target;
        f.helper.scalingFactor = c.factor;
        f.helper.maintainAspectRatio = c.ratio;
        // Called directly and without running a frame, so the helper's own first run plays no part
        // in the result.
        f.helper.ApplyDimensions();
        SCOPED_TRACE(::testing::Message()
                     << "source " << int(c.source) << " target " << int(c.target) << " ratio " << c.ratio);
        EXPECT_EQ(f.target.size(), c.expected);
    }
}

TEST(DimensionTransferTest, RefusesBothWithRatioOnEitherSideLogsSourceFirstAndStillRemovesItself) {
    struct Case {
        Mode source, target;
        const char* error;
    };
    const Case cases[] = {
        {Mode::BOTH, Mode::BOTH,
         "Helper - script: DimensionTransfer - sourceDimensions cant be \"BOTH\" while maintainAspectRatio "
         "is true"},
        {Mode::BOTH, Mode::WIDTH,
         "Helper - script: DimensionTransfer - sourceDimensions cant be \"BOTH\" while maintainAspectRatio "
         "is true"},
        {Mode::WIDTH, Mode::BOTH,
         "Helper - script: DimensionTransfer - targetDimensions cant be \"BOTH\" while maintainAspectRatio "
         "is true"},
    };
    // The ratio can only be kept when a single dimension leads, so BOTH on either side is refused.
    // The target keeps its 100 x 50, yet the helper's object still goes.
    for (const auto& c : cases) {
        TransferFixture f;
        f.helper.sourceDimensions = c.source;
        f.helper.targetDimensions = c.target;
        f.helper.maintainAspectRatio = true;
        f.app.frames(2);
        EXPECT_TRUE(f.app.logged(c.error)) << c.error;
        // Exactly one entry: when both sides are BOTH, the source is reported and the target is
        // not mentioned as well.
        EXPECT_EQ(f.app.platform.log.size(), 1u);
        EXPECT_EQ(f.target.size(), (engine::Vec2{100, 50}));
        EXPECT_EQ(f.app.root().FindChild("Helper"), nullptr);
    }
}

TEST(DimensionTransferTest, FirstRunAppliesAndRemovesTheHelpersObject) {
    TransferFixture f;
    // A child of the helper's object, to show that the removal takes the whole subtree along.
    engine::Object& held = f.helperObject.CreateChild("Held");
    engine::Ref<engine::Object> heldRef = held;
    f.helper.sourceDimensions = Mode::WIDTH;
    f.helper.targetDimensions = Mode::WIDTH;
    f.app.frames(2);
    // Only the width is copied, at the default factor, so the height stays 50.
    EXPECT_EQ(f.target.size(), (engine::Vec2{400, 50}));
    EXPECT_EQ(f.app.root().FindChild("Helper"), nullptr);
    // The reference turns false once its object is destroyed, which shows more than a missing name
    // under the root would.
    EXPECT_FALSE(heldRef);
}

TEST(SizeEditorRowsTest, GapFollowsEachHalfsHeightAndTheHelperGoes) {
    struct Case {
        float height, gap;
    };
    // The expected gaps fit 30 plus half the height above 810, and never less than 30: a height of
    // 1000 gives 30 + 190 / 2 = 125, and 1200 gives 30 + 390 / 2 = 225.
    const Case cases[] = {{700, 30}, {810, 30}, {1000, 125}, {1200, 225}};
    for (const auto& c : cases) {
        TestApp app;
        auto half = [&](const char* name) -> engine::Object& {
            engine::Object& o = app.root().CreateChild(name);
            o.SetSize({1000, c.height});
            // The starting gap of 7 matches no expected value, so a helper that did nothing would
            // fail the test.
            o.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical).spacing = 7;
            return o;
        };
        engine::Object& p1 = half("P1");
        engine::Object& p2 = half("P2");
        engine::Object& sideways = app.root().CreateChild("Sideways");
        sideways.SetSize({1000, c.height});
        sideways.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal).spacing = 7;
        auto& helper = app.root().CreateChild("RowGaps").AddComponent<SizeEditor_Rows>();
        helper.panelPlayer1 = p1;
        helper.panelPlayer2 = p2;
        helper.SetSpacingOfVerticalLayoutGroup(&sideways);  // not a vertical layout: left alone
        // A missing panel must be accepted without a crash.
        helper.SetSpacingOfVerticalLayoutGroup(nullptr);
        app.frames(2);
        SCOPED_TRACE(c.height);
        EXPECT_FLOAT_EQ(p1.layoutGroup()->spacing, c.gap);
        EXPECT_FLOAT_EQ(p2.layoutGroup()->spacing, c.gap);
        EXPECT_FLOAT_EQ(sideways.layoutGroup()->spacing, 7);
        EXPECT_EQ(app.root().FindChild("RowGaps"), nullptr);
    }
}

TEST(ArrowsHiderControllerTest, ArrowsShowWhileThereIsMoreToSeeThatWay) {
    TestApp app;
    engine::Object& right = app.root().CreateChild("Right");
    engine::Object& left = app.root().CreateChild("Left");
    engine::Object& panel = app.root().CreateChild("Panel");
    auto& arrows = app.root().CreateChild("Arrows").AddComponent<ArrowsHiderController>();
    arrows.goSipkaVpravo = right;
    arrows.goSipkaVlevo = left;
    arrows.goPanel = panel;
    arrows.minLocalPositionX = -500;
    arrows.maxLocalPositionX = 0;
    right.SetActive(false);  // the design's state of the right arrow is kept before the first scroll
    app.frames(1);
    // The first frame hides the left arrow, while the right one merely keeps the state set above.
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());

    struct Case {
        float x;
        bool left, right;
    };
    // Both limits count as inside: the left arrow shows up to x = 0 and the right one from x =
    // -500. At 10 only the right arrow shows, and at -600 only the left.
    const Case cases[] = {{0, true, true}, {10, false, true}, {-600, true, false}, {-500, true, true}};
    for (const auto& c : cases) {
        panel.SetLocalPosition({c.x, 0, 0});
        // The panel is moved by hand rather than by scrolling, so the handler is called by hand as
        // well.
        arrows.OnScrollpanelValueChanged();
        SCOPED_TRACE(c.x);
        EXPECT_EQ(left.activeSelf(), c.left);
        EXPECT_EQ(right.activeSelf(), c.right);
    }
}

}  // namespace
