#pragma once

#include <SDL.h>

#include <functional>

#include "engine/Math.h"

namespace engine {
class Scene;
}

namespace backend {

// Turns SDL's input and window events into the scene's pointer, text, key, pause and quit notifications,
// in reference-screen coordinates. The mouse and the first finger on a touch screen are one pointer. A new
// window size gives the scene the reference size of the new shape; window events that change nothing on
// screen (the pointer entering, a move) ask for no frame.
class InputMapper {
  public:
    InputMapper(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Whether the event calls for a frame; `quit` is set when the window was closed.
    bool Handle(const SDL_Event& e, engine::Scene& scene, bool& quit);

    // Gives the scene the reference size for the renderer's present output (engine/ScreenShape.h). Returns
    // whether the size changed (the next frame lays the design out again).
    bool FitScene(engine::Scene& scene) const;

    // A window position (SDL's window coordinates) on the reference screen.
    engine::Vec2 ToReference(float windowX, float windowY, engine::Vec2 referenceSize) const;

    bool paused() const { return paused_; }

    std::function<void(engine::Vec2)> onPress;  // where each press lands, for tracing

  private:
    void SetPaused(engine::Scene& scene, bool paused);
    void Press(engine::Scene& scene, engine::Vec2 p);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool paused_ = false;
};

}  // namespace backend
