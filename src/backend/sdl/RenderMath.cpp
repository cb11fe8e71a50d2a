/*
 * Splits the transform into centre, axis scales, angle and mirroring, which SDL's copy calls can
 * take; shear is dropped.
 */
#include "backend/sdl/RenderMath.h"

#include <numbers>

namespace backend {

void CopyTexture(SDL_Renderer* renderer, SDL_Texture* texture, const engine::Rect& r,
                 const engine::Affine& m) {
    float sx = ScaleX(m), sy = ScaleY(m);
    if (sx < 1e-6f || sy < 1e-6f) return;  // seen edge-on
    auto centre = m.Apply(r.Center());
    float w = r.w * sx, h = r.h * sy;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    // A negative determinant means mirrored: a = -1, d = 1 gives 180 degrees plus a vertical flip,
    // which together mirror left to right.
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    if (!mirrored && std::fabs(angle) < 1e-3) {
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace backend
