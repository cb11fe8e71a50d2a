#pragma once

#include <SDL.h>

#include <vector>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/PictureTextures.h"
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

    // Clears the output and draws root's active subtree in child order. The caller presents.
    void Draw(const engine::Object& root, engine::Vec2 referenceSize);
    const Letterbox& letterbox() const { return box_; }
    size_t cachedTexts() const { return texts_.size(); }

    engine::Color letterboxColor{0.06f, 0.06f, 0.06f, 1};

  private:
    void DrawObject(const engine::Object& o, const engine::Affine& parent, SDL_Rect clip);
    void FillShape(const engine::Rect& r, float radius, const engine::Affine& m, engine::Color color);
    void StrokeShape(const engine::Rect& r, float radius, float width, const engine::Affine& m,
                     engine::Color color);
    void DrawTexture(SDL_Texture* texture, const engine::Rect& r, const engine::Affine& m);
    void DrawText(const engine::Text& text, const engine::Rect& r, const engine::Affine& m);
    void DrawCaret(const engine::Text& label);
    static int CornerSteps(float radius, const engine::Affine& m);
    void Outline(const engine::Rect& r, float radius, int steps, const engine::Affine& m,
                 std::vector<SDL_FPoint>& out) const;

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    TextCache texts_;
    PictureTextures pictures_;
    Letterbox box_;
    engine::Affine screen_;
    std::vector<SDL_FPoint> outer_, inner_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace backend
