#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "backend/sdl/Letterbox.h"
#include "design/AppDesign.h"
#include "design/shell/ShellValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScreenShape.h"
#include "shell/MenuManager.h"
#include "support/DummySdlWindow.h"
#include "support/TestApp.h"

// Which design a screen of each shape shows, and where a press on it lands in that design.
namespace {

struct ShapeCase {
    const char* name;
    int w, h;                     // the window's pixels
    engine::Vec2 reference;       // the design it shows
    engine::Vec2 press, landsAt;  // a window point and the reference point it is
};

const ShapeCase kShapes[] = {
    // Portrait shapes from 3:4 to 9:21 are followed exactly and fill the window.
    {"Phone9x16", 540, 960, {1080, 1920}, {270, 480}, {540, 960}},
    {"Phone9x20", 540, 1200, {1080, 2400}, {540, 1200}, {1080, 2400}},
    {"Phone19x9", 1080, 2340, {1080, 2340}, {0, 2340}, {0, 2340}},
    {"Tablet3x4", 720, 960, {1080, 1440}, {360, 480}, {540, 720}},
    {"Phone9x21", 600, 1400, {1080, 2520}, {300, 700}, {540, 1260}},
    // Squarer than 3:4 and landscape: the 9:16 design, centred between side bars.
    {"Square", 1000, 1000, {1080, 1920}, {500, 500}, {540, 960}},
    {"JustSquarerThan3x4", 760, 1000, {1080, 1920}, {380, 0}, {540, 0}},
    {"Landscape16x9", 1920, 1080, {1080, 1920}, {960 - 303.75f, 0}, {0, 0}},
    // Taller than 9:21: the 9:21 design, centred between bars above and below.
    {"Taller1x3", 500, 1500, {1080, 2520}, {250, 750}, {540, 1260}},
};

class ScreenShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShapeTest, ShowsItsDesignAndMapsAPress) {
    const ShapeCase& c = GetParam();
    engine::Vec2 reference = engine::ReferenceSizeFor(c.w, c.h);
    EXPECT_EQ(reference, c.reference);
    engine::Vec2 at = backend::Letterbox::Fit(reference, c.w, c.h).ToReference(c.press);
    EXPECT_NEAR(at.x, c.landsAt.x, 0.5f);
    EXPECT_NEAR(at.y, c.landsAt.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenShape, AnEmptyOutputShowsTheUsualDesign) {
    EXPECT_EQ(engine::ReferenceSizeFor(0, 960), (engine::Vec2{1080, 1920}));
    EXPECT_EQ(engine::ReferenceSizeFor(540, -1), (engine::Vec2{1080, 1920}));
}

// A window resized to another shape: the design is laid out for it and drawn once, and presses land in
// the new design. A resize that keeps the shape draws once and lays nothing out; the pointer leaving the
// window asks for nothing.
TEST(ScreenShape, AResizeLaysTheDesignOutAgainAndDrawsItOnce) {
    DummySdlWindow sdl;
    ASSERT_NO_FATAL_FAILURE(sdl.Open());
    TestApp app;
    app.scene.SetReferenceSize(engine::ReferenceSizeFor(1000, 960));
    auto& bar = app.root().CreateChild("Bar");  // along the bottom edge, as the menu bar
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSize({0, 150});
    bar.AddComponent<engine::Image>();
    std::vector<engine::Vec2> presses;
    bar.AddComponent<engine::PointerCallbacks>().onPointerDown = [&](const engine::PointerEvent& e) {
        presses.push_back(e.position);
    };
    while (app.windowFrame()) {
    }
    app.framesDrawn = 0;

    auto resize = [&](int w, int h, Uint8 event = SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_SetWindowSize(sdl.window, w, h);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        bool quit = false;
        bool wanted = sdl.mapper->Handle(e, app.scene, quit);
        // The window's loop: a frame when the event asked for one, then while the scene wants them.
        if (wanted) {
            app.scene.Advance(1.0 / 60);
            if (app.scene.NeedsDraw()) app.scene.MarkDrawn(), ++app.framesDrawn;
        }
        while (app.windowFrame()) {
        }
        return wanted;
    };
    bool wanted = resize(540, 1200);
    EXPECT_TRUE(wanted);
    EXPECT_EQ(app.scene.referenceSize(), (engine::Vec2{1080, 2400}));
    EXPECT_EQ(bar.worldBounds().y, 2400 - 150);
    EXPECT_EQ(app.framesDrawn, 1);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270, down.button.y = 1200 - 30;  // 60 units above the bottom edge
    bool quit = false;
    sdl.mapper->Handle(down, app.scene, quit);
    app.frames(1);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], (engine::Vec2{540, 2340}));

    app.framesDrawn = 0;
    resize(1080, 2400);  // the same shape, larger
    EXPECT_EQ(app.scene.referenceSize(), (engine::Vec2{1080, 2400}));
    EXPECT_EQ(app.framesDrawn, 1);

    app.framesDrawn = 0;
    EXPECT_FALSE(resize(1080, 2400, SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(app.framesDrawn, 0);
}

// The whole app resized while a sub-menu is open, and a sub-menu that then grows: both stand on the menu
// bar of the new shape.
TEST(ScreenShape, AnOpenSubMenuStaysOnTheMenuBarOfTheNewShape) {
    TestApp app;
    AppConfig config;
    config.dataDir = app.dataDir();
    BuildAppDesign(app.scene, config);
    app.frames(2);
    app.tap("MenuBar/BtnVesk");
    app.tap("MenuBar/BtnVesk");
    engine::Object& menu = app.at("NabidkaVesk");
    ASSERT_TRUE(menu.activeInHierarchy());
    for (float height : {2400.0f, 1440.0f}) {
        app.scene.SetReferenceSize({1080, height});
        app.frames(1);
        auto bounds = menu.worldBounds();
        EXPECT_FLOAT_EQ(bounds.y + bounds.h, height - ShellValues::menuBarHeight) << height;
    }
    MenuManager::instance->HideMenuBtn(&app.at("NabidkaVesk/MenuBtnNoveKolo"));
    app.frames(1);
    auto bounds = menu.worldBounds();
    EXPECT_FLOAT_EQ(bounds.y + bounds.h, 1440 - ShellValues::menuBarHeight);
}

}  // namespace
