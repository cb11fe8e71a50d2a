#pragma once

#include <string_view>

#include "engine/Math.h"

namespace backend {

// How SceneRenderer puts its filled shapes, outlines and pictures on the output. Rectangles are in an
// object's local units, m places them in output pixels; the renderer's clip rectangle is set.
class ShapePainter {
  public:
    virtual ~ShapePainter() = default;
    virtual void Fill(const engine::Rect& r, float radius, const engine::Affine& m, engine::Color color) = 0;
    virtual void Stroke(const engine::Rect& r, float radius, float width, const engine::Affine& m,
                        engine::Color color) = 0;
    virtual void Picture(std::string_view id, const engine::Rect& r, const engine::Affine& m,
                         engine::Color tint) = 0;
    // After each drawing pass.
    virtual void EndDraw() {}
};

}  // namespace backend
