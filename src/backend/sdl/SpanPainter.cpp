/*
 * Paints rounded fills, outlines and pictures through an SDL renderer as whole-pixel rectangles
 * and unscaled copies when the transform is axis aligned. Square-cornered fills and turned shapes
 * go to the triangle geometry instead, and turned or mirrored pictures are scaled as they are
 * copied. Fill and Stroke leave a shape's rows in spans_, which FillRects then paints, so spans_
 * holds just the shape in hand. Opaque colours are filled directly, while translucent ones are
 * copied from a cached swatch texture.
 */
#include "backend/sdl/SpanPainter.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/RenderMath.h"
#include "backend/sdl/ShapeSpans.h"

namespace backend {
namespace {

// r placed by an axis-aligned m, with its corners' radius (clamped to half the shorter side). The edges
// go to whole pixels as SDL's software triangles put their corners, so shapes keep their place.
PixelShape OnGrid(const engine::Rect& r, float radius, const engine::Affine& m) {
    // Two opposite corners are enough because m is axis aligned; a mirroring m swaps them, which
    // the min and max below put right.
    engine::Vec2 p0 = m.Apply({r.x, r.y}), p1 = m.Apply({r.x + r.w, r.y + r.h});
    radius = std::clamp(radius, 0.0f, std::min(std::fabs(r.w), std::fabs(r.h)) / 2);
    auto whole = [](float v) { return std::trunc(v); };
    // An edge at 10.7 lands on 10. The radius is scaled for each axis on its own, so an uneven
    // scale gives elliptical corners.
    return {whole(std::min(p0.x, p1.x)), whole(std::min(p0.y, p1.y)), whole(std::max(p0.x, p1.x)),
            whole(std::max(p0.y, p1.y)), radius * std::fabs(m.a),     radius * std::fabs(m.d)};
}

// At alpha 255 blending would give the source colour anyway, so the read of the target pixels is
// saved.
SDL_BlendMode BlendFor(Uint8 alpha) {
    return alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

// The area that drawing can reach. With clipping off SDL reports an empty clip rectangle, which
// would hide everything, so the output size stands in for it.
SDL_Rect SpanPainter::Clip() const {
    SDL_Rect clip{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip);
    } else {
        SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    }
    return clip;
}

// Paints spans_ as the last step of Fill and Stroke. The opaque path relies on the draw blend mode
// they have set beforehand.
void SpanPainter::FillRects(SDL_Color c) {
    if (spans_.empty()) return;
    if (c.a == 255) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
        return;
    }
    // Translucent: copied from a swatch of the colour, so that it blends as a picture or a label does
    // (SDL's rectangle fill rounds its blend differently, a level or two darker or lighter).
    SDL_Rect clip = Clip();
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const Swatches::Entry& swatch = Swatch(c, outputWidth);
    // A failed swatch also has zero width and height, so the loops below would never advance with
    // it.
    if (!swatch.texture) return;
    for (const SDL_Rect& span : spans_) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&span, &clip, &part)) continue;
        // Tiles the visible part with the swatch: a part 150 pixels tall is copied in bands of 64,
        // 64 and 22 rows.
        for (int y = part.y; y < part.y + part.h; y += swatch.height)
            for (int x = part.x; x < part.x + part.w; x += swatch.width) {
                // The last tile is cropped to what is left, and source and target have the same
                // size, so nothing is scaled.
                SDL_Rect src{0, 0, std::min(swatch.width, part.x + part.w - x),
                             std::min(swatch.height, part.y + part.h - y)};
                SDL_Rect dst{x, y, src.w, src.h};
                SDL_RenderCopy(renderer_, swatch.texture, &src, &dst);
            }
    }
}

// The width is part of the key, so a resized output gets swatches of its new width.
const SpanPainter::Swatches::Entry& SpanPainter::Swatch(SDL_Color c, int width) {
    // Packed in the order of the texture's ARGB8888 format: red 255 with alpha 128 becomes
    // 0x80FF0000.
    Uint32 argb = (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    return swatches_.Get({argb, width}, [&] {
        Swatches::Entry entry;
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          width, kSwatchRows);
        if (!entry.texture) return entry;
        std::vector<Uint32> pixels(static_cast<size_t>(width) * kSwatchRows, argb);
        SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // The size is set only once the texture exists, so a null texture goes with a zero size.
        entry.width = width;
        entry.height = kSwatchRows;
        return entry;
    });
}

void SpanPainter::Fill(const engine::Rect& r, float radius, const engine::Affine& m, engine::Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c.a));
    // Only rounded corners are worth turning into rows here; a plain rectangle takes the triangle
    // path even on the grid.
    if (radius <= 0 || !AxisAligned(m)) {
        geometry_.Fill(renderer_, r, radius, m, c);
        return;
    }
    FillSpans(OnGrid(r, radius, m), Clip(), spans_);
    FillRects(c);
}

void SpanPainter::Stroke(const engine::Rect& r, float radius, float width, const engine::Affine& m,
                         engine::Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c.a));
    if (!AxisAligned(m)) {
        geometry_.Stroke(renderer_, r, radius, width, m, c);
        return;
    }
    // The line can be no thicker than half the shorter side. A 40 by 10 rectangle with width 8
    // gets width 5, which leaves an inside of 30 by 0, so inner keeps its zero value.
    width = std::min(width, std::min(r.w, r.h) / 2);
    float outerRadius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    engine::Rect inside{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    PixelShape inner{};
    // Taking the width off the radius keeps both curves around the same centre: radius 12 with
    // width 3 gives 9 inside, and a width above the radius gives square inner corners.
    if (inside.w > 0 && inside.h > 0) inner = OnGrid(inside, std::max(outerRadius - width, 0.0f), m);
    RingSpans(OnGrid(r, outerRadius, m), inner, Clip(), spans_);
    FillRects(c);
}

void SpanPainter::Picture(std::string_view id, const engine::Rect& r, const engine::Affine& m,
                          engine::Color tint) {
    SDL_Color c = ToSdl(tint);
    if (!AxisAligned(m) || m.a <= 0 || m.d <= 0) {  // turned or mirrored: scaled as it is drawn
        if (SDL_Texture* texture = pictures_.Get(id)) {
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            CopyTexture(renderer_, texture, r, m);
        }
        return;
    }
    // The whole pixels a scaled copy would cover, as the software renderer counts them.
    engine::Vec2 centre = m.Apply(r.Center());
    float w = r.w * m.a, h = r.h * m.d;
    // Position and size are cut to whole pixels separately: a width of 15 centred on 50 starts at
    // 42.5, so the copy covers 15 pixels from 42.
    SDL_Rect dst{static_cast<int>(centre.x - w / 2), static_cast<int>(centre.y - h / 2), static_cast<int>(w),
                 static_cast<int>(h)};
    // A picture less than one pixel wide or tall is dropped before a scaled texture is asked for.
    if (dst.w <= 0 || dst.h <= 0) return;
    const PictureTextures::Scaled& scaled = pictures_.GetAtSize(id, dst.w, dst.h);
    if (!scaled.texture) return;
    // Colour and alpha modulation stay on a texture after a copy, so they are set again for each
    // draw.
    SDL_SetTextureColorMod(scaled.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(scaled.texture, c.a);
    // An opaque picture still has to blend when the tint itself is translucent.
    SDL_SetTextureBlendMode(scaled.texture, scaled.opaque ? BlendFor(c.a) : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, scaled.texture, nullptr, &dst);
}

}  // namespace backend
