#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "backend/sdl/GeometryShapes.h"
#include "backend/sdl/PictureTextures.h"
#include "backend/sdl/ShapePainter.h"
#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"

namespace backend {

// Draws the way a software renderer does it fast. A shape on the pixel grid becomes a few filled
// rectangles of whole pixels (its rows, with the repeating middle as one rectangle); an opaque one is
// written without blending, a translucent one copied from a swatch of its colour. A picture on the grid is
// scaled once to the size it is drawn at and then copied. Only what is turned off the grid (a card being
// turned by hand) goes through triangles.
class SpanPainter : public ShapePainter {
  public:
    explicit SpanPainter(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer) {}

    void Fill(const engine::Rect& r, float radius, const engine::Affine& m, engine::Color color) override;
    void Stroke(const engine::Rect& r, float radius, float width, const engine::Affine& m,
                engine::Color color) override;
    void Picture(std::string_view id, const engine::Rect& r, const engine::Affine& m,
                 engine::Color tint) override;
    void EndDraw() override {
        pictures_.EndDraw();
        swatches_.EndDraw();
    }

  private:
    // A block of one colour as wide as the output, copied row band by row band.
    using Swatches = TextureCache<std::pair<Uint32, int>>;
    static constexpr int kSwatchRows = 64;

    void FillRects(SDL_Color color);
    const Swatches::Entry& Swatch(SDL_Color color, int width);
    SDL_Rect Clip() const;

    SDL_Renderer* renderer_;
    PictureTextures pictures_;
    GeometryShapes geometry_;
    Swatches swatches_{TextCache::kKeepDraws};
    std::vector<SDL_Rect> spans_;
};

}  // namespace backend
