/*
 * Sends taps, drags and keys through TestApp and checks which object gets them, in what order, and
 * what buttons, sliders and text fields make of them. Most tests place image rectangles with Box
 * and then aim either by object path or by raw screen point. An object added later lies above its
 * earlier siblings, so the order of creation decides what a pointer hits. Some handlers remove
 * objects while the event that called them is still being delivered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "support/TestApp.h"

using engine::Object;
using engine::PointerEvent;
using engine::PointerKind;
using engine::Vec2;

namespace {
// Puts the object's top-left corner at (r.x, r.y) from the parent's: with anchors and pivot at (0,
// 0) the local position is that offset, so under the root the rectangle is also the screen
// rectangle. The Image makes it something the pointer can hit. The parent owns the result.
Object& Box(Object& parent, const std::string& name, engine::Rect r) {
    Object& o = parent.CreateChild(name);
    o.SetAnchors({0, 0}, {0, 0});
    o.SetPivot({0, 0});
    o.SetLocalPosition({r.x, r.y, 0});
    o.SetSize({r.w, r.h});
    o.AddComponent<engine::Image>();
    return o;
}

// A drag source that journals its notifications.
struct DragProbe : engine::Component {
    std::vector<std::string>* journal;
    explicit DragProbe(std::vector<std::string>* j) : journal(j) {}
    bool Handles(PointerKind k) const override { return k == PointerKind::Drag || k == PointerKind::Tap; }
    void OnBeginDrag(const PointerEvent&) override { journal->push_back("begin"); }
    void OnDrag(const PointerEvent&) override {
        // A drag may send several moves; a run of them is kept as one entry, so the expected
        // journal does not depend on how many steps the drag takes.
        if (journal->empty() || journal->back() != "move") journal->push_back("move");
    }
    void OnEndDrag(const PointerEvent&) override { journal->push_back("end"); }
    void OnTap(const PointerEvent&) override { journal->push_back("tap"); }
};
}  // namespace

TEST(Pointer, DropIsHandledBeforeTheDragEndsAndNoTapFollows) {
    std::vector<std::string> j;
    TestApp app;
    Object& item = Box(app.root(), "Item", {100, 100, 100, 100});
    item.AddComponent<DragProbe>(&j);
    Object& area = Box(app.root(), "Area", {500, 500, 200, 200});
    area.SetSiblingIndex(0);  // below the item
    auto& drop = area.AddComponent<engine::PointerCallbacks>();
    // The event's dragged object is the source of the drag, not the area that receives the drop.
    drop.onDrop = [&](const PointerEvent& e) { j.push_back("drop:" + e.dragged->name()); };

    app.drag("Item", "Area");
    EXPECT_EQ(j, (std::vector<std::string>{"begin", "move", "drop:Item", "end"}));

    j.clear();
    // Shows that the probe does receive taps, so the missing "tap" after the drag above was held
    // back and not merely unhandled.
    app.tap("Item");
    EXPECT_EQ(j, (std::vector<std::string>{"tap"}));
}

TEST(Pointer, OnlyActivePointerTargetsCatchThePointerAndHandlersBubble) {
    TestApp app;
    int taps = 0;
    Object& button = Box(app.root(), "Button", {0, 0, 300, 150});
    button.AddComponent<engine::Button>([&] { ++taps; });
    Object& label = Box(button, "Label", {0, 0, 300, 150});  // a child image: its tap bubbles to the button
    app.tap("Button/Label");
    EXPECT_EQ(taps, 1);

    // Added last and as large as the 1080 x 1920 screen, so it lies over the button and takes its
    // touches.
    Object& cover = Box(app.root(), "Cover", {0, 0, 1080, 1920});
    // The driver's Tap returns an empty string on success and a message when the target cannot be
    // tapped.
    EXPECT_NE(app.driver.Tap("Button"), "") << "a covered button cannot be tapped";
    EXPECT_EQ(taps, 1);
    cover.GetComponent<engine::Image>()->pointerTarget = false;  // touches pass through
    app.tap("Button");
    EXPECT_EQ(taps, 2);
    label.SetActive(false);
    button.SetActive(false);
    EXPECT_NE(app.driver.Tap("Button"), "");
    // With the button and its label inactive and the cover no longer a target, nothing is left at
    // this point to be hit.
    EXPECT_EQ(app.scene.events().HitTest({10, 10}), nullptr);
}

TEST(Pointer, ATurnedPanelIsHitWhereItIsDrawn) {
    TestApp app;
    Object& half = app.root().CreateChild("Half");
    half.SetAnchors({0, 0}, {0, 0});
    half.SetPivot({0.5f, 0.5f});
    half.SetSize({1080, 800});
    half.SetLocalPosition({540, 400, 0});
    half.SetLocalRotation({0, 0, 180});
    Object& corner = Box(half, "Corner", {0, 0, 100, 100});  // its own top-left; on screen bottom-right
    // A half turn about (540, 400) sends a point (x, y) of the panel to (1080 - x, 800 - y), so
    // the corner covers x 980 to 1080 and y 700 to 800 on screen. The panel has no image of its
    // own, so (50, 50) hits nothing.
    EXPECT_EQ(app.scene.events().HitTest({1030, 750}), &corner);
    EXPECT_EQ(app.scene.events().HitTest({50, 50}), nullptr);
}

TEST(Pointer, ChangesMadeByAHandlerDuringDispatchAreSafe) {
    // A tap that removes its own button and the drop target, and adds a new button under the pointer.
    TestApp app;
    Object& panel = app.root().CreateChild("Panel");
    Object& button = Box(panel, "Button", {0, 0, 200, 200});
    int newTaps = 0;
    button.AddComponent<engine::Button>([&] {
        // The button is the panel's only child, so this removes the very button whose handler is
        // running. The captures are still used on the next line, which requires the dispatch to
        // keep the handler alive until it returns.
        panel.child(0)->DestroyNow();
        Box(panel, "Fresh", {0, 0, 200, 200}).AddComponent<engine::Button>([&] { ++newTaps; });
    });
    app.tap("Panel/Button");
    EXPECT_EQ(panel.childCount(), 1u);
    EXPECT_EQ(newTaps, 0) << "the new button was not part of the finished press";
    app.tap("Panel/Fresh");
    EXPECT_EQ(newTaps, 1);
}

TEST(Slider, NotifiesChangesFromCodeAndFromThePointerAndEveryPressEnd) {
    TestApp app;
    Object& o = Box(app.root(), "Slider", {100, 100, 800, 100});
    auto& s = o.AddComponent<engine::Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    std::vector<float> changes;
    int ends = 0;
    s.onValueChanged = [&](float v) { changes.push_back(v); };
    s.onEndDrag = [&] { ++ends; };

    s.SetValue(4.4f);  // rounds to 4
    s.SetValue(4.2f);  // still 4: no notification
    // Moves the value to 6 without an entry in changes, so the press at 3 below starts from a
    // different value and must notify.
    s.SetValueWithoutNotify(6);
    EXPECT_EQ(changes, (std::vector<float>{4}));

    // The whole width of the box maps to the range: x is 340, and (340 - 100) / 800 * 10 gives 3.
    // The later release at the place of the last move adds no change, only the end of the press.
    app.pointerDown({100 + 800 * 0.3f, 150});  // press at 3
    app.pointerMove({100 + 800 * 0.8f, 150});  // drag to 8
    app.pointerUp({100 + 800 * 0.8f, 150});
    EXPECT_EQ(changes, (std::vector<float>{4, 3, 8}));
    EXPECT_EQ(ends, 1);
    app.tap("Slider");  // the middle: 5; a plain press ends too
    EXPECT_EQ(changes.back(), 5);
    EXPECT_EQ(ends, 2);
}

TEST(TextInput, TypingBackspaceAndPlaceholder) {
    TestApp app;
    Object& field = Box(app.root(), "Nick", {100, 100, 600, 120});
    auto& input = field.AddComponent<engine::TextInput>();
    auto& ph = field.CreateChild("Placeholder").AddComponent<engine::Text>("Přezdívka");
    auto& label = field.CreateChild("Text").AddComponent<engine::Text>();
    // The input only points to the two texts, which belong to the child objects. It shows and
    // hides the placeholder by switching that object's active state.
    input.placeholder = &ph;
    input.textLabel = &label;
    input.characterLimit = 5;
    std::string submitted;
    input.onSubmit = [&](const std::string& t) { submitted = t; };
    app.frames(1);
    EXPECT_TRUE(ph.object().activeSelf());

    app.tap("Nick");
    EXPECT_TRUE(input.focused());
    EXPECT_FALSE(ph.object().activeSelf());
    app.type("Žluťásek");  // limited to five characters, not bytes
    // These five letters take eight bytes in UTF-8; a limit of five bytes would have cut through
    // the fourth letter.
    EXPECT_EQ(input.text(), "Žluťá");
    // Backspace has to remove a whole character too: the last letter here is two bytes long.
    app.driver.Key(engine::KeyName::Backspace);
    EXPECT_EQ(label.text, "Žluť");
    app.driver.Key(engine::KeyName::Enter);
    EXPECT_FALSE(input.focused());
    EXPECT_EQ(submitted, "Žluť");
}

TEST(TextInput, ASubmitThatRemovesThePressedButtonIsSafe) {
    // Pressing a button while a field has the focus submits the field first; here the submit removes the
    // button the press landed on, which then gets no notification.
    TestApp app;
    Object& field = Box(app.root(), "Field", {0, 0, 500, 100});
    auto& input = field.AddComponent<engine::TextInput>();
    int taps = 0;
    Object& button = Box(app.root(), "Button", {0, 500, 300, 150});
    button.AddComponent<engine::Button>([&] { ++taps; });
    input.onSubmit = [&](const std::string&) {
        // Looked up by name at each submit, so a second submit after the removal finds null and
        // does nothing.
        if (Object* b = app.root().FindChild("Button")) b->DestroyNow();
    };
    app.tap("Field");
    ASSERT_TRUE(input.focused());
    // The middle of the button: (0 + 150, 500 + 75). A raw point is used because the button is
    // removed during the press and cannot be found by name for the release.
    engine::Vec2 at{150, 575};
    app.pointerDown(at);
    app.pointerUp(at);
    EXPECT_FALSE(input.focused());
    EXPECT_EQ(app.root().FindChild("Button"), nullptr);
    EXPECT_EQ(taps, 0);
}
