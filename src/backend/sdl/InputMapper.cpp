/*
 * Translates SDL events into calls on the scene. Window coordinates go through ToReference, which
 * scales them to output pixels and then undoes the letterbox, so the scene sees reference units
 * whatever the window size. Handle keeps one press open per device with mouseDown_ and
 * fingerDown_: moves and releases pass only after their press. Size changes go through FitScene,
 * and focus and minimize events through SetPaused, which drops repeats. The window and renderer
 * pointers are used, not freed, here.
 */
#include "backend/sdl/InputMapper.h"

#include "backend/sdl/Letterbox.h"
#include "engine/Scene.h"
#include "engine/ScreenShape.h"

namespace backend {
namespace {
constexpr float kWheelStep = 80;  // reference units per notch
}

// Points over the bars are not clamped and land outside the reference screen. With a 1000x600
// window, a 2000x1200 output and an 800x600 reference, windowX 50 becomes pixel 100; scale 2 and
// offsetX 200 then give (100 - 200) / 2 = -50.
engine::Vec2 InputMapper::ToReference(float windowX, float windowY, engine::Vec2 referenceSize) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // On a HiDPI screen the renderer has more pixels than the window has coordinates.
    float px = windowX * static_cast<float>(ow) / static_cast<float>(ww > 0 ? ww : 1);
    float py = windowY * static_cast<float>(oh) / static_cast<float>(wh > 0 ? wh : 1);
    return Letterbox::Fit(referenceSize, ow, oh).ToReference({px, py});
}

// False covers both a failed size query and an unchanged shape; in either case the scene keeps its
// size and is spared a new layout.
bool InputMapper::FitScene(engine::Scene& scene) const {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
    engine::Vec2 size = engine::ReferenceSizeFor(ow, oh);
    if (size == scene.referenceSize()) return false;
    scene.SetReferenceSize(size);
    return true;
}

void InputMapper::Press(engine::Scene& scene, engine::Vec2 p) {
    if (onPress) onPress(p);
    scene.events().PointerDown(p);
}

// Minimizing a window often brings a focus loss as well, so equal states are dropped and the scene
// hears of each change once. paused_ is set first, so paused() is already right inside
// NotifyPause.
void InputMapper::SetPaused(engine::Scene& scene, bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    scene.NotifyPause(paused);
}

bool InputMapper::Handle(const SDL_Event& e, engine::Scene& scene, bool& quit) {
    engine::Vec2 ref = scene.referenceSize();
    auto& events = scene.events();
    switch (e.type) {
        case SDL_QUIT:
            scene.NotifyQuit();
            // Only raised here, never cleared: the caller must start it at false.
            quit = true;
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // A new shape lays the design out for it; a new scale alone only draws it again.
                    FitScene(scene);
                    scene.MarkNeedsDraw();
                    return true;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    scene.MarkNeedsDraw();  // what was on screen is gone
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(scene, true);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    scene.MarkNeedsDraw();
                    SetPaused(scene, false);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(scene, false);
                    return true;
                default:
                    return false;  // the pointer entering or leaving, a move: nothing to draw
            }
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; without this test a tap would press twice,
            // here and through SDL_FINGERDOWN.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mouseDown_ = true;
            Press(scene, ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y), ref));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;  // hovering does nothing
            events.PointerMove(
                ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), ref));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return false;
            mouseDown_ = false;
            events.PointerUp(
                ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y), ref));
            return true;
        case SDL_MOUSEWHEEL: {
#if SDL_VERSION_ATLEAST(2, 26, 0)
            int mx = e.wheel.mouseX, my = e.wheel.mouseY;  // where the pointer was when the wheel turned
#else
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
#endif
            float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
            // The horizontal sign is turned, the vertical kept: one notch up sends {0, 80}, one
            // notch right {-80, 0}.
            events.Wheel(ToReference(static_cast<float>(mx), static_cast<float>(my), ref),
                         {-dx * kWheelStep, dy * kWheelStep});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                return false;  // one pointer: further fingers are ignored
            }
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // Finger positions are fractions of the window: 0.5 across an 800-wide window is 400.
            engine::Vec2 p =
                ToReference(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), ref);
            if (e.type == SDL_FINGERDOWN)
                Press(scene, p);
            else if (e.type == SDL_FINGERMOTION)
                events.PointerMove(p);
            else {
                // Frees the pointer for the next finger that goes down; one already resting stays
                // ignored, since its motion alone cannot claim the pointer.
                fingerDown_ = false;
                events.PointerUp(p);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            events.TextTyped(e.text.text);
            return true;
        // Characters arrive through SDL_TEXTINPUT, so only keys that edit or act are passed on
        // here.
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    events.Key(engine::KeyName::Backspace);
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    events.Key(engine::KeyName::Enter);
                    return true;
                case SDLK_ESCAPE:
                    events.Key(engine::KeyName::Escape);
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

}  // namespace backend
