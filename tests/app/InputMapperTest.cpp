/*
 * Feeds hand-made SDL events to the mapper and checks what reaches the scene: pointer positions in
 * reference coordinates, wheel deltas, typed text, pauses and quits. Send hands over one event,
 * runs a frame and returns the mapper's answer on whether a frame is wanted, while the callbacks
 * on Pad and the small recording components keep what arrived for the test to compare. The mapper
 * remembers a press or a finger between events, so the order of the Send calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "backend/sdl/InputMapper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/TextInput.h"
#include "support/DummySdlWindow.h"
#include "support/TestApp.h"

namespace {

// Claims the scroll kind alone and keeps the deltas in order of arrival, so two wheel turns can be
// compared with each other.
struct WheelCatcher : engine::Component {
    std::vector<engine::Vec2> deltas;
    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Scroll; }
    void OnScroll(const engine::PointerEvent& e) override { deltas.push_back(e.delta); }
};

struct Lifecycle : engine::Behaviour {
    std::vector<bool> pauses;
    int quits = 0;
    void OnPause(bool paused) override { pauses.push_back(paused); }
    void OnQuit() override { ++quits; }
};

// Events of a dummy window (support/DummySdlWindow.h): window point (230 + x/2, y/2) is reference point
// (x, y).
class InputMapperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure inside Open returns from Open alone; the macro ends SetUp as well, and
        // gtest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(sdl.Open());

        auto& pad = app.root().CreateChild("Pad");
        pad.Stretch();
        pad.AddComponent<engine::Image>();
        auto& callbacks = pad.AddComponent<engine::PointerCallbacks>();
        callbacks.onPointerDown = [this](const engine::PointerEvent& e) { downs.push_back(e.position); };
        callbacks.onPointerUp = [this](const engine::PointerEvent& e) { ups.push_back(e.position); };
        lifecycle = &pad.AddComponent<Lifecycle>();
        app.frames(1);
    }
    bool Send(SDL_Event e) {
        bool quit = false;
        bool wantsFrame = sdl.mapper->Handle(e, app.scene, quit);
        app.frames(1);
        // Handle gets a fresh flag for each event, so the results are or-ed together: once true,
        // quitSeen stays true for the rest of the test.
        quitSeen |= quit;
        return wantsFrame;
    }
    // SDL_Event is a union, so the coordinates must go into the member that matches the type:
    // motion for a move, button for a press or release.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    TestApp app;
    DummySdlWindow sdl;
    Lifecycle* lifecycle = nullptr;
    std::vector<engine::Vec2> downs, ups;
    bool quitSeen = false;
};

// Window x 330 lies 100 past the left bar, and doubled gives 200; y 300 gives 600. The release at
// (770, 960) is the far corner, (1080, 1920).
TEST_F(InputMapperTest, MouseLandsInReferenceCoordinatesPastTheLetterbox) {
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 230 + 100, 300)));
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONUP, 230 + 540, 960)));
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0], (engine::Vec2{200, 600}));
    EXPECT_EQ(ups[0], (engine::Vec2{1080, 1920}));
}

TEST_F(InputMapperTest, HoveringAndTheMouseThatTouchImitatesAreIgnored) {
    EXPECT_FALSE(Send(Mouse(SDL_MOUSEMOTION, 400, 400)));
    // SDL marks mouse events made from touches with this id. The press is refused, so the plain
    // release after it has nothing to end.
    EXPECT_FALSE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Send(Mouse(SDL_MOUSEBUTTONUP, 400, 400)));  // no press of ours to end
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(ups.empty());
}

TEST_F(InputMapperTest, FirstFingerIsThePointerAndOthersAreIgnored) {
    EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)));
    EXPECT_FALSE(Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)));
    EXPECT_FALSE(Send(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f)));
    EXPECT_TRUE(Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f)));
    ASSERT_EQ(downs.size(), 1u);
    // A quarter of the 960 pixel height is 240, doubled 480; half the width is the middle of the
    // 1080 units, 540.
    EXPECT_EQ(downs[0], (engine::Vec2{540, 480}));
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(InputMapperTest, WheelUpScrollsContentDown) {
    auto& wheel = app.at("Pad").AddComponent<WheelCatcher>();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1, e.wheel.preciseY = 1;
    e.wheel.mouseX = 500, e.wheel.mouseY = 480;
    EXPECT_TRUE(Send(e));
    // The same numbers with the flipped direction mean the opposite turn, so the second delta must
    // be the exact negative of the first.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_TRUE(Send(e));
    ASSERT_EQ(wheel.deltas.size(), 2u);
    EXPECT_GT(wheel.deltas[0].y, 0);
    EXPECT_EQ(wheel.deltas[1].y, -wheel.deltas[0].y);
}

TEST_F(InputMapperTest, TextAndKeysGoToTheFocusedField) {
    auto& field = app.root().CreateChild("Field");
    auto& input = field.AddComponent<engine::TextInput>();
    app.frames(1);
    app.scene.events().SetFocus(&input);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Žák");
    EXPECT_TRUE(Send(text));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(Send(key));
    // Backspace takes the k and leaves both two-byte letters whole.
    EXPECT_EQ(input.text(), "Žá");
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_TRUE(Send(key));
    EXPECT_FALSE(input.focused());  // enter confirms
}

// Minimising and losing focus each ask for a pause, yet one true is recorded, then one false on
// restoring.
TEST_F(InputMapperTest, MinimisingPausesOnceAndClosingQuits) {
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(lifecycle->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(quitSeen);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(quitSeen);
    EXPECT_EQ(lifecycle->quits, 1);
}

}  // namespace
