/*
 * Draws filled and outlined rectangles, with sharp or rounded corners, through SDL. Outline turns
 * a rectangle into a ring of transformed points; Fill joins that ring to its centre, and Stroke
 * joins two such rings into a band. The point and vertex buffers are members reused from call to
 * call, so one object cannot serve two draws at the same time.
 */
#include "backend/sdl/GeometryShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backend/sdl/RenderMath.h"

namespace backend {

// One segment for about three pixels of radius, using the larger scale: 30 pixels give 10
// segments. Below 12 pixels it stays at 3, and from 48 up at 16.
int GeometryShapes::CornerSteps(float radius, const engine::Affine& m) {
    // Enough segments per corner that the curve looks round at the drawn size.
    float pixelRadius = radius * std::max(ScaleX(m), ScaleY(m));
    return std::clamp(static_cast<int>(pixelRadius / 3), 3, 16);
}

void GeometryShapes::Outline(const engine::Rect& r, float radius, int steps, const engine::Affine& m,
                             std::vector<SDL_FPoint>& out) {
    out.clear();
    float w = std::fabs(r.w), h = std::fabs(r.h);
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    // A sharp rectangle gives four points whatever steps is, while a rounded one gives 4 * (steps
    // + 1), for example 16 for 3 steps. Stroke relies on knowing this difference.
    if (radius <= 0) {
        engine::Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        for (auto& p : pts) {
            auto q = m.Apply(p);
            out.push_back({q.x, q.y});
        }
        return;
    }
    // The order must match the angles below: with y growing downwards, it is top right, bottom
    // right, bottom left, top left.
    const engine::Vec2 centres[4] = {{r.x + w - radius, r.y + radius},
                                     {r.x + w - radius, r.y + h - radius},
                                     {r.x + radius, r.y + h - radius},
                                     {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // The first corner sweeps from -90 degrees, straight up, to 0, straight right, and each
        // next one carries on a quarter turn further. Both ends are included, so the straight
        // sides arise from joining one arc's end to the next one's start.
        float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(steps)) *
                      static_cast<float>(std::numbers::pi) / 180.0f;
            auto q =
                m.Apply({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
            out.push_back({q.x, q.y});
        }
    }
}

void GeometryShapes::Fill(SDL_Renderer* renderer, const engine::Rect& r, float radius,
                          const engine::Affine& m, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    // A plain rectangle needs no triangles unless it is turned. The min and fabs below keep the
    // size positive when the transform mirrors it.
    if (radius <= 0 && AxisAligned(m)) {
        engine::Vec2 p0 = m.Apply({r.x, r.y}), p1 = m.Apply({r.x + r.w, r.y + r.h});
        SDL_FRect fr{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                     std::fabs(p1.y - p0.y)};
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &fr);
        return;
    }
    Outline(r, radius, CornerSteps(radius, m), m, outer_);
    // A fan around the centre: the outline is convex.
    auto centre = m.Apply(r.Center());
    vertices_.clear();
    for (size_t i = 0; i < outer_.size(); ++i) {
        const SDL_FPoint& a = outer_[i];
        // The remainder leads from the last point back to the first, which closes the ring.
        const SDL_FPoint& b = outer_[(i + 1) % outer_.size()];
        vertices_.push_back({{centre.x, centre.y}, c, {0, 0}});
        vertices_.push_back({a, c, {0, 0}});
        vertices_.push_back({b, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void GeometryShapes::Stroke(SDL_Renderer* renderer, const engine::Rect& r, float radius, float width,
                            const engine::Affine& m, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    // Half the shorter side is the most a border can take: for 100 by 50 a width of 40 becomes 25,
    // and the inside is left with no height.
    width = std::min(width, std::min(r.w, r.h) / 2);
    float w = std::fabs(r.w), h = std::fabs(r.h);
    float outerRadius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    engine::Rect inside{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    // Both outlines need the same number of points, so a sharp inner corner is an arc of almost no radius.
    int steps = CornerSteps(outerRadius, m);
    // The tiny minimum radii keep Outline out of its four-point branch, so that point i of one
    // ring faces point i of the other.
    Outline(r, std::max(outerRadius, 0.001f), steps, m, outer_);
    Outline(inside, std::max(outerRadius - width, 0.0005f), steps, m, inner_);
    if (outer_.size() != inner_.size()) {  // the outline fills the whole shape: no inner curve is left
        Outline(r, 0, steps, m, outer_);
        Outline(inside, 0, steps, m, inner_);
    }
    vertices_.clear();
    for (size_t i = 0; i < outer_.size(); ++i) {
        // Each pair of neighbouring points spans a four-sided piece between the rings, drawn as
        // two triangles that share the edge from outer_[j] to inner_[i].
        size_t j = (i + 1) % outer_.size();
        vertices_.push_back({outer_[i], c, {0, 0}});
        vertices_.push_back({outer_[j], c, {0, 0}});
        vertices_.push_back({inner_[i], c, {0, 0}});
        vertices_.push_back({inner_[i], c, {0, 0}});
        vertices_.push_back({outer_[j], c, {0, 0}});
        vertices_.push_back({inner_[j], c, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace backend
