#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/Text.h"

namespace backend {

inline Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
inline SDL_Color ToSdl(engine::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

inline float ScaleX(const engine::Affine& m) {
    return std::hypot(m.a, m.b);
}
inline float ScaleY(const engine::Affine& m) {
    return std::hypot(m.c, m.d);
}
// Turned by a whole number of half turns at most (mirrored or not): edges stay along the pixel rows.
inline bool AxisAligned(const engine::Affine& m) {
    return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f;
}

// Where a label's drawn lines (w x h) sit in its rectangle r, by the label's alignment.
inline engine::Rect AlignedIn(const engine::Text& text, const engine::Rect& r, float w, float h) {
    float x = text.hAlign == engine::HAlign::Left     ? r.x
              : text.hAlign == engine::HAlign::Center ? r.x + (r.w - w) / 2
                                                      : r.x + r.w - w;
    float y = text.vAlign == engine::VAlign::Top      ? r.y
              : text.vAlign == engine::VAlign::Middle ? r.y + (r.h - h) / 2
                                                      : r.y + r.h - h;
    return {x, y, w, h};
}

// Draws texture over r placed by m: scaled, turned and mirrored as m says.
void CopyTexture(SDL_Renderer* renderer, SDL_Texture* texture, const engine::Rect& r,
                 const engine::Affine& m);

}  // namespace backend
