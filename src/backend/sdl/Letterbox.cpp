/*
 * Fits the reference screen by the smaller axis ratio: 800x600 in 2000x1200 gives min(2.5, 2) = 2
 * and offsetX (2000 - 1600) / 2 = 200.
 */
#include "backend/sdl/Letterbox.h"

#include <algorithm>

namespace backend {

Letterbox Letterbox::Fit(engine::Vec2 reference, int outputWidth, int outputHeight) {
    Letterbox box;
    // The default scale of 1 keeps ToReference from dividing by zero.
    if (reference.x <= 0 || reference.y <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    float w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
    box.scale = std::min(w / reference.x, h / reference.y);
    box.offsetX = (w - reference.x * box.scale) / 2;
    box.offsetY = (h - reference.y * box.scale) / 2;
    return box;
}

}  // namespace backend
