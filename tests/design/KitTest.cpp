/*
 * Builds small trees with the kit helpers inside a TestApp and checks the results through world
 * bounds, child paths and simulated input. Every test makes its own app and page, so nothing
 * carries over. Bounds and typed text are read only after frames have run.
 */
#include <gtest/gtest.h>

#include "design/kit/Widgets.h"
#include "engine/Image.h"
#include "support/TestApp.h"

// The placement helpers and widgets put things where their names say, and a button's caption is always the
// same child, so that scripts and tests can reach it by one path.
namespace {

// Runs frames before reading, so the bounds come from a finished layout.
engine::Rect ScreenRect(TestApp& app, engine::Object& o) {
    app.frames();
    return o.worldBounds();
}

TEST(Kit, PlacementsPutTheObjectWhereTheirNamesSay) {
    TestApp app;
    engine::Object& page = app.root().CreateChild("Page");
    page.SetSize({1080, 1920});
    engine::Object& band = page.CreateChild("Band");
    kit::Apply(band, kit::TopBand(100, 50, 20));
    engine::Object& bottom = page.CreateChild("Bottom");
    kit::Apply(bottom, kit::BottomBand(30, 60));
    engine::Object& fill = page.CreateChild("Fill");
    // The insets run left, top, right, bottom: 1080 - 10 - 30 leaves 1040 wide, 1920 - 20 - 40
    // leaves 1860 tall.
    kit::Apply(fill, kit::Filling({10, 20, 30, 40}));
    engine::Object& corner = page.CreateChild("Corner");
    // Anchor {1, 0} is the top right corner; the offset then moves the object 5 left and 5 down.
    kit::Apply(corner, kit::At({1, 0}, {200, 100}, {-5, 5, 0}));

    // This call must come first: it runs the frames that the plain worldBounds() reads below rely
    // on.
    const engine::Rect p = ScreenRect(app, page);
    const engine::Rect b = band.worldBounds(), bo = bottom.worldBounds(), f = fill.worldBounds(),
                       c = corner.worldBounds();
    const float s = p.w / 1080;  // whatever the window's scale
    EXPECT_NEAR(b.x, p.x + 20 * s, 0.5f);
    EXPECT_NEAR(b.y, p.y + 100 * s, 0.5f);
    EXPECT_NEAR(b.w, 1040 * s, 0.5f);
    EXPECT_NEAR(bo.y + bo.h, p.y + p.h - 30 * s, 0.5f);
    EXPECT_NEAR(f.x, p.x + 10 * s, 0.5f);
    EXPECT_NEAR(f.y, p.y + 20 * s, 0.5f);
    EXPECT_NEAR(f.w, 1040 * s, 0.5f);
    EXPECT_NEAR(f.h, 1860 * s, 0.5f);
    EXPECT_NEAR(c.x + c.w, p.x + p.w - 5 * s, 0.5f);
    EXPECT_NEAR(c.y, p.y + 5 * s, 0.5f);
}

TEST(Kit, AButtonAndAPlateHandOverTheirParts) {
    TestApp app;
    engine::Object& page = app.root().CreateChild("Page");
    page.Stretch();
    int pressed = 0;
    kit::ButtonParts parts = kit::Button(
        page,
        {.name = "Go", .place = kit::Centred({400, 150}), .caption = "Hrát", .onClick = [&] { ++pressed; }});
    // Compares addresses, so an equal copy of the caption elsewhere would fail.
    EXPECT_EQ(&app.at("Page/Go/Text"), &parts.caption.object());
    EXPECT_EQ(parts.caption.text.get(), "Hrát");
    app.tap("Page/Go");
    EXPECT_EQ(pressed, 1);

    kit::PlateParts plate = kit::Plate(
        page, {.name = "Note", .place = kit::Centred({300, 80}), .text = "x", .startsHidden = true});
    EXPECT_FALSE(plate.object.activeSelf());
    EXPECT_FALSE(plate.object.GetComponent<engine::Image>()->pointerTarget);
}

TEST(Kit, AFieldShowsWhatIsTypedInItsTextChildAndItsHintOnlyWhileEmpty) {
    TestApp app;
    engine::Object& page = app.root().CreateChild("Page");
    page.Stretch();
    kit::FieldParts field = kit::Field(
        page,
        {.name = "Name", .place = kit::Centred({600, 140}), .placeholder = "Jméno", .characterLimit = 3});
    app.frames();
    EXPECT_EQ(&app.at("Page/Name/Text"), &field.text.object());
    EXPECT_TRUE(app.at("Page/Name/Placeholder").activeSelf());
    // The tap gives the field the focus that typing needs.
    app.tap("Page/Name");
    app.type("Anička");
    app.frames();
    // Six letters typed against a limit of 3 leave the first three.
    EXPECT_EQ(field.text.text.get(), "Ani");
    EXPECT_FALSE(field.placeholder.object().activeSelf());
}

}  // namespace
