#pragma once

#include <SDL.h>

#include <vector>

namespace backend {

// A rounded rectangle in output pixels: the box's edges and the corner's radii across and down (a tilt
// squashes a round corner into an ellipse).
struct PixelShape {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float rx = 0, ry = 0;
};

// The pixels of a shape as few whole rectangles that never overlap: a pixel belongs to the shape when its
// centre does. Rows that repeat the row above widen the rectangle above instead of adding one, so the
// straight middle of a shape is a single rectangle (two for an outline) whatever its height. Only rows
// inside `clip` are produced. `out` is cleared first.
void FillSpans(const PixelShape& shape, const SDL_Rect& clip, std::vector<SDL_Rect>& out);
// The band between outer and inner (inner lies inside outer; an empty inner leaves the whole shape).
void RingSpans(const PixelShape& outer, const PixelShape& inner, const SDL_Rect& clip,
               std::vector<SDL_Rect>& out);

}  // namespace backend
