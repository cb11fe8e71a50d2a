/*
 * Checks when the scene asks for a redraw: a frame that alters nothing visible must not, and a
 * visible change must. Screen builds a settled tree and clears the draw request, then frameDraws
 * runs one frame, reads the request and clears it again, so each call judges its own frame alone.
 * The parameterised test runs every entry of kChanges on a fresh Screen and follows it with a full
 * layout pass to compare. The last test covers input queued before a catch-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "support/TestApp.h"

namespace {

// Logic that runs in every frame and shows nothing.
struct Ticker : engine::Behaviour {
    // Proves that frames really ran, so that a quiet result does not just mean a stopped scene.
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Never ends: it wakes, changes nothing and waits again, so a pending routine is present in every
// test on this screen.
engine::Routine Waiting(double seconds) {
    for (;;) co_await engine::WaitSeconds{seconds};
}

// A small screen with layout groups inside layout groups, labels, a slider, a scroll view and a hidden
// panel, settled and drawn.
struct Screen {
    // Members initialise in the order they are declared, so app must stay first and panel must
    // stay ahead of row and grid, which are created from it.
    TestApp app;
    engine::Object& panel = app.root().CreateChild("Panel");
    engine::Object& row = panel.CreateChild("Row");
    engine::Object& grid = panel.CreateChild("Grid");
    engine::Object& loose = app.root().CreateChild("Loose");
    engine::Object& hidden = app.root().CreateChild("Hidden");
    // These pointers are filled in by the constructor. The objects belong to the tree, so a change
    // that destroys one leaves its pointer unusable.
    engine::Object* cell = nullptr;
    engine::Text* label = nullptr;
    engine::Image* image = nullptr;
    engine::Slider* slider = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::LayoutGroup* rowLayout = nullptr;
    Ticker* ticker = nullptr;

    Screen() {
        auto& column = panel.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
        // The column fits its height to the row and the grid, which fit their own children, so one
        // cell's size can matter two levels up.
        column.fitHeight = true;
        column.spacing = 10;
        rowLayout = &row.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
        rowLayout->fitWidth = true;
        rowLayout->fitHeight = true;
        for (int i = 0; i < 3; ++i) {
            auto& c = row.CreateChild("Cell");
            c.SetSize({100, 50});
            c.AddComponent<engine::Image>();
        }
        // The middle of three cells has a neighbour on both sides, so resizing, hiding or moving
        // it affects where others go.
        cell = row.child(1);
        image = cell->image();
        label = &cell->AddComponent<engine::Text>("12");
        auto& g = grid.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
        g.fitWidth = g.fitHeight = true;
        g.cellSize = {40, 40};
        for (int i = 0; i < 30; ++i) grid.CreateChild("Item").AddComponent<engine::Image>();

        loose.SetSize({300, 80});
        slider = &loose.AddComponent<engine::Slider>();
        scroll = &loose.AddComponent<engine::ScrollView>();
        scroll->content = &loose.CreateChild("Content");
        ticker = &loose.AddComponent<Ticker>();
        loose.StartRoutine(Waiting(0.05));

        // The text is added before its parent is hidden, which gives the tests something real to
        // change out of sight.
        hidden.CreateChild("Inside").AddComponent<engine::Text>("hidden");
        hidden.SetActive(false);
        // The frames settle the nested layouts, then MarkDrawn drops the request that building the
        // tree raised. Without it the first frameDraws would report the construction instead of
        // the change under test.
        app.frames(2);
        app.scene.MarkDrawn();
    }

    // A frame that may be drawn: whether the window would draw it.
    bool frameDraws() {
        // NeedsDraw has to be read between the frame and MarkDrawn, which clears it.
        app.frames(1);
        bool draws = app.scene.NeedsDraw();
        app.scene.MarkDrawn();
        return draws;
    }
};

TEST(FrameChange, FramesWhoseLogicChangesNothingShownDrawNothing) {
    Screen s;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(s.frameDraws()) << "frame " << i;
    // At least 10, not exactly 10, because the frames run in the constructor were counted too.
    EXPECT_GE(s.ticker->frames, 10);  // the logic ran

    // Values written again unchanged, and changes out of sight.
    s.label->text = "12";
    // White is what the image already has, so this write, like the text and size beside it, must
    // be recognised as no change.
    s.image->color = engine::Color{1, 1, 1, 1};
    s.cell->SetSize(s.cell->size());
    // Unlike the writes above, this one and the move below do alter values, but under an inactive
    // parent.
    s.hidden.child(0)->GetComponent<engine::Text>()->text = "still hidden";
    s.hidden.child(0)->SetLocalPosition({5, 5, 0});
    EXPECT_FALSE(s.frameDraws());
}

// One case: a name for the test's title and a function that makes a single edit to a settled
// Screen.
struct Change {
    const char* name;
    std::function<void(Screen&)> apply;
    // False where a second run is a new change, such as adding another child, or where the layout
    // has undone the first one.
    bool repeatable = true;  // applying it a second time changes nothing
};

// Found by GoogleTest through the argument's namespace, so failures show the name instead of raw
// bytes.
void PrintTo(const Change& c, std::ostream* out) {
    *out << c.name;
}

class FrameChangeDraws : public ::testing::TestWithParam<Change> {};

// Any change to what the screen shows, anywhere in the tree, draws the next frame; the partial layout
// that follows leaves the tree as a full pass over it would; and the same value again draws nothing.
TEST_P(FrameChangeDraws, ThenLaysOutAsAFullPassWould) {
    Screen s;
    GetParam().apply(s);
    EXPECT_TRUE(s.frameDraws());

    // frameDraws has just cleared the request, so if it is set after this full pass, the partial
    // layout had left something in another place.
    engine::LayoutTree(s.app.root());
    EXPECT_FALSE(s.app.scene.NeedsDraw()) << "a full layout pass moved something:\n" << s.app.dump();

    // The repeat needs the settled state reached above, so it comes last and is skipped for
    // changes that cannot be repeated.
    if (!GetParam().repeatable) return;
    GetParam().apply(s);
    EXPECT_FALSE(s.frameDraws());
}

// Entries inside layout groups sit beside similar ones outside them, since there a parent may have
// to lay out its children again.
const Change kChanges[] = {
    {"Position",
     [](Screen& s) {
         s.loose.SetLocalPosition({10, 20, 0});
     }},
    {"PositionInsideALayoutGroup",
     [](Screen& s) {
         // The row places its own children, so it moves the cell back; writing the position again
         // is therefore a change again.
         s.cell->SetLocalPosition({10, 20, 0});
     },
     false},
    {"Rotation",
     [](Screen& s) {
         s.loose.SetLocalRotation({0, 0, 30});
     }},
    {"Tilt",
     [](Screen& s) {
         s.cell->SetLocalRotation({45, 0, 0});
     }},
    {"Scale",
     [](Screen& s) {
         s.cell->SetLocalScale({2, 2, 1});
     }},
    {"SizeOfADeepChild",
     [](Screen& s) {
         // The cell grows from 100 x 50 to 150 x 70, so the fitted row becomes 50 wider and 20
         // taller, and the grid below it has to move.
         s.cell->SetSize({150, 70});
     }},
    {"WorldPosition",
     [](Screen& s) {
         s.loose.SetWorldPosition({100, 100, 0});
     }},
    {"Anchors",
     [](Screen& s) {
         s.loose.SetAnchors({0, 0}, {1, 0});
     }},
    {"Pivot",
     [](Screen& s) {
         s.loose.SetPivot({0, 0});
     }},
    {"Stretch", [](Screen& s) { s.loose.Stretch(10, 10, 10, 10); }},
    {"Hide", [](Screen& s) { s.cell->SetActive(false); }},
    {"HideOutsideALayoutGroup", [](Screen& s) { s.loose.SetActive(false); }},
    {"Show", [](Screen& s) { s.hidden.SetActive(true); }},
    {"Text", [](Screen& s) { s.label->text = "13"; }},
    {"TextColour",
     [](Screen& s) {
         s.label->color = engine::Color{1, 0, 0, 1};
     }},
    {"FontSize", [](Screen& s) { s.label->fontSize = 30; }},
    {"Bold", [](Screen& s) { s.label->bold = true; }},
    {"Wrap", [](Screen& s) { s.label->wrap = false; }},
    {"Alignment", [](Screen& s) { s.label->hAlign = engine::HAlign::Left; }},
    {"ImageColour",
     [](Screen& s) {
         s.image->color = engine::Color{0, 0, 1, 1};
     }},
    {"Picture", [](Screen& s) { s.image->picture = "coin"; }},
    {"CornerRadius", [](Screen& s) { s.image->cornerRadius = 8; }},
    {"Outline",
     [](Screen& s) {
         s.image->outline = engine::Color{0, 0, 0, 1};
     }},
    {"OutlineWidth", [](Screen& s) { s.image->outlineWidth = 3; }},
    {"SliderValue", [](Screen& s) { s.slider->SetValue(0.5f); }},
    {"SliderValueWithoutNotify", [](Screen& s) { s.slider->SetValueWithoutNotify(0.25f); }},
    {"SliderColour",
     [](Screen& s) {
         s.slider->fillColor = engine::Color{0, 1, 0, 1};
     }},
    {"ScrollMask", [](Screen& s) { s.scroll->mask = false; }},
    {"LayoutSpacing", [](Screen& s) { s.rowLayout->spacing = 25; }},
    {"LayoutPadding",
     [](Screen& s) {
         s.rowLayout->padding = engine::Padding{5, 5, 5, 5};
     }},
    {"NewChildInALayoutGroup",
     [](Screen& s) {
         // Every run adds one more cell and widens the row again, hence not repeatable.
         s.row.CreateChild("Cell").SetSize({60, 60});
     },
     false},
    {"NewComponent", [](Screen& s) { s.loose.AddComponent<engine::Image>(); }, false},
    {"DestroyNow", [](Screen& s) { s.row.child(0)->DestroyNow(); }, false},
    {"DestroyOutsideALayoutGroup", [](Screen& s) { s.loose.child(0)->DestroyNow(); }, false},
    {"DestroyAtTheEndOfTheFrame", [](Screen& s) { s.grid.child(3)->Destroy(); }, false},
    {"SiblingOrder", [](Screen& s) { s.cell->SetSiblingIndex(0); }},
    {"Reparent", [](Screen& s) { s.cell->SetParent(s.grid); }, false},
    {"ReferenceSize",
     [](Screen& s) {
         // Changes the size of the whole reference screen rather than one object, so layout has to
         // start from the top.
         s.app.scene.SetReferenceSize({1080, 2400});
     }},
};

INSTANTIATE_TEST_SUITE_P(Properties, FrameChangeDraws, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Time can be caught up without delivering input: the tap waits for an ordinary frame and is not
// lost.
TEST(FrameChange, ACatchUpFrameLeavesQueuedInputForTheNextFrame) {
    TestApp app;
    auto& target = app.root().CreateChild("Target");
    target.AddComponent<engine::Image>();
    int taps = 0;
    target.AddComponent<engine::Button>([&] { ++taps; });
    // One frame first, so that the target is laid out before the press is aimed at it.
    app.frames(1);
    // Press and release are both queued at the middle of a 1080 x 1920 screen before any further
    // frame runs.
    app.scene.events().PointerDown({540, 960});
    app.scene.events().PointerUp({540, 960});
    app.scene.CatchUp(5);
    EXPECT_EQ(taps, 0);
    // The waiting tap must keep the scene asking for a frame, or a loop that sleeps when idle
    // could leave it undelivered.
    EXPECT_TRUE(app.scene.WantsFrame());
    // Zero seconds is enough: delivery depends on a frame being run, not on time passing.
    app.scene.Advance(0);
    EXPECT_EQ(taps, 1);
}

}  // namespace
