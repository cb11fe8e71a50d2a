#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Math.h"

namespace backend {

// Shapes as triangles: works under any transform, but a software renderer pays for each triangle's
// bounding box. Used for shapes turned off the pixel grid.
class GeometryShapes {
  public:
    void Fill(SDL_Renderer* renderer, const engine::Rect& r, float radius, const engine::Affine& m,
              SDL_Color color);
    void Stroke(SDL_Renderer* renderer, const engine::Rect& r, float radius, float width,
                const engine::Affine& m, SDL_Color color);

  private:
    static int CornerSteps(float radius, const engine::Affine& m);
    static void Outline(const engine::Rect& r, float radius, int steps, const engine::Affine& m,
                        std::vector<SDL_FPoint>& out);

    std::vector<SDL_FPoint> outer_, inner_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace backend
