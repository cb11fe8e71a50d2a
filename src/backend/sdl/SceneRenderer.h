#pragma once

#include <SDL.h>

#include <memory>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/ShapePainter.h"
#include "backend/sdl/TextCache.h"
#include "engine/Math.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace backend {

// Draws a screen tree onto an SDL renderer: the reference screen scaled to fit the output, letterboxed.
// The window and the screenshot both draw through here.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, Fonts& fonts);
    // Draws shapes and pictures through painter instead of the fast way (for comparing frames).
    SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, std::unique_ptr<ShapePainter> painter);

    // Clears the output and draws root's active subtree in child order. The caller presents.
    void Draw(const engine::Object& root, engine::Vec2 referenceSize);
    const Letterbox& letterbox() const { return box_; }
    size_t cachedTexts() const { return texts_.size(); }

    engine::Color letterboxColor{0.06f, 0.06f, 0.06f, 1};

  private:
    void DrawObject(const engine::Object& o, const engine::Affine& parent, SDL_Rect clip);
    void DrawText(const engine::Text& text, const engine::Rect& r, const engine::Affine& m);
    void DrawCaret(const engine::Text& label);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    TextCache texts_;
    std::unique_ptr<ShapePainter> painter_;
    Letterbox box_;
    engine::Affine screen_;
};

}  // namespace backend
