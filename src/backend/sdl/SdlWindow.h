#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/InputMapper.h"
#include "backend/sdl/SceneRenderer.h"

namespace engine {
class Scene;
}

namespace backend {

struct WindowDef {
    std::string title = "Kardel";
    int width = 540;  // window coordinates; portrait by default
    int height = 960;
};

// The desktop window and its main loop. Frames come while the scene wants them (at about 60 a second);
// otherwise the loop sleeps until input arrives, background work is handed back, or a routine or a wake-up
// the scene asked for falls due. A frame is drawn only when the scene says something shown changed (or
// the window was resized or uncovered). A resize to another shape gives the scene the reference size of
// that shape (engine/ScreenShape.h): the design is laid out again and drawn once.
class SdlWindow {
  public:
    // Throws std::runtime_error when SDL cannot make the window or find the font.
    explicit SdlWindow(const WindowDef& def);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Runs until the window is closed. onFirstFrame runs once, after the first frame is on screen.
    void Run(engine::Scene& scene, const std::function<void()>& onFirstFrame = {});

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool accelerated() const { return accelerated_; }
    const std::string& rendererName() const { return rendererName_; }

    static constexpr double kFrameSeconds = 1.0 / 60;

    std::uint64_t framesDrawn() const { return framesDrawn_; }

    // The reference size for the window as it is now (engine/ScreenShape.h): the scene's size at start.
    engine::Vec2 referenceSize() const;

    std::function<void(engine::Vec2)> onPress;    // reference coordinates of each press
    std::function<void(engine::Vec2)> onReshape;  // the new reference size after a resize changed it

  private:
    // Milliseconds until the earliest routine falls due; -1 when none waits.
    int MillisecondsToNextRoutine(const engine::Scene& scene, Uint64 lastFrame) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    std::string rendererName_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SceneRenderer> drawer_;
    std::unique_ptr<InputMapper> input_;
    Uint32 wakeEvent_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace backend
