#include "backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextInput.h"

namespace backend {
namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(engine::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

float ScaleX(const engine::Affine& m) {
    return std::hypot(m.a, m.b);
}
float ScaleY(const engine::Affine& m) {
    return std::hypot(m.c, m.d);
}
bool AxisAligned(const engine::Affine& m) {
    return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f;
}

SDL_Rect Intersect(SDL_Rect a, SDL_Rect b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

// Pixel rectangle around the transformed rectangle.
SDL_Rect Bounds(const engine::Rect& r, const engine::Affine& m) {
    engine::Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto& p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    int ix = static_cast<int>(std::floor(x0 + 0.5f)), iy = static_cast<int>(std::floor(y0 + 0.5f));
    return {ix, iy, static_cast<int>(std::floor(x1 + 0.5f)) - ix,
            static_cast<int>(std::floor(y1 + 0.5f)) - iy};
}

// Everything about a label that changes its pixels, for a label drawn sx pixels per unit wide.
TextCache::Key LabelKey(const engine::Text& text, const engine::Rect& r, float sx) {
    TextCache::Key key;
    key.text = text.text;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * sx)));
    key.bold = text.bold;
    key.wrapWidth = text.wrap ? std::max(0, static_cast<int>(std::floor(r.w * sx))) : 0;
    key.fitWidth = std::max(0, static_cast<int>(std::floor(r.w * sx)));
    SDL_Color c = ToSdl(text.color);
    key.rgba = (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | c.a;
    key.align = text.hAlign;
    return key;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), fonts_(fonts), texts_(renderer, fonts), pictures_(renderer) {}

void SceneRenderer::Draw(const engine::Object& root, engine::Vec2 referenceSize) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::Fit(referenceSize, w, h);
    screen_ = engine::Affine::Translate({box_.offsetX, box_.offsetY}) *
              engine::Affine::Scale({box_.scale, box_.scale});
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bar = ToSdl(letterboxColor);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Nothing of the reference screen spills into the bars.
    SDL_Rect screen = Bounds({0, 0, referenceSize.x, referenceSize.y}, screen_);
    if (root.activeSelf())
        DrawObject(root, root.parent() ? screen_ * root.parent()->worldTransform() : screen_, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndDraw();
}

void SceneRenderer::DrawObject(const engine::Object& o, const engine::Affine& parent, SDL_Rect clip) {
    engine::Affine m = parent * o.localTransform();
    engine::Rect r = o.localRect();
    const engine::Image* image = nullptr;
    const engine::Text* text = nullptr;
    const engine::Slider* slider = nullptr;
    const engine::TextInput* input = nullptr;
    const engine::ScrollView* scroll = nullptr;
    for (auto& c : o.components()) {
        auto* p = c.get();
        if (auto* i = dynamic_cast<const engine::Image*>(p))
            image = image ? image : i;
        else if (auto* t = dynamic_cast<const engine::Text*>(p))
            text = text ? text : t;
        else if (auto* s = dynamic_cast<const engine::Slider*>(p))
            slider = s;
        else if (auto* in = dynamic_cast<const engine::TextInput*>(p))
            input = in;
        else if (auto* sv = dynamic_cast<const engine::ScrollView*>(p))
            scroll = sv;
    }
    if (scroll && scroll->mask) clip = Intersect(clip, Bounds(r, m));
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    if (image && image->color.a > 0) {
        if (!image->picture.empty()) {
            if (SDL_Texture* tex = pictures_.Get(image->picture)) {
                SDL_Color c = ToSdl(image->color);
                SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(tex, c.a);
                DrawTexture(tex, r, m);
            }
        } else {
            FillShape(r, image->cornerRadius, m, image->color);
        }
    }
    if (image && image->outline.a > 0 && image->outlineWidth > 0)
        StrokeShape(r, image->cornerRadius, image->outlineWidth, m, image->outline);
    if (slider) {
        float t = slider->NormalizedValue();
        float band = r.h * 0.3f;
        engine::Rect track{r.x, r.y + (r.h - band) / 2, r.w, band};
        FillShape(track, band / 2, m, slider->trackColor);
        FillShape({track.x, track.y, track.w * t, band}, band / 2, m, slider->fillColor);
        float knob = r.h;
        engine::Rect handle{r.x + r.w * t - knob / 2, r.y, knob, knob};
        FillShape(handle, knob / 2, m, slider->handleColor);
        StrokeShape(handle, knob / 2, std::max(2.0f, knob * 0.04f), m, slider->fillColor);
    }
    if (text && !text->text.empty() && text->color.a > 0) DrawText(*text, r, m);

    for (auto& child : o.children())
        if (child->activeSelf()) DrawObject(*child, m, clip);

    if (input && input->focused() && input->textLabel) {
        SDL_RenderSetClipRect(renderer_, &clip);
        DrawCaret(*input->textLabel.get());
    }
}

int SceneRenderer::CornerSteps(float radius, const engine::Affine& m) {
    // Enough segments per corner that the curve looks round at the drawn size.
    float pixelRadius = radius * std::max(ScaleX(m), ScaleY(m));
    return std::clamp(static_cast<int>(pixelRadius / 3), 3, 16);
}

void SceneRenderer::Outline(const engine::Rect& r, float radius, int steps, const engine::Affine& m,
                            std::vector<SDL_FPoint>& out) const {
    out.clear();
    float w = std::fabs(r.w), h = std::fabs(r.h);
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    if (radius <= 0) {
        engine::Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        for (auto& p : pts) {
            auto q = m.Apply(p);
            out.push_back({q.x, q.y});
        }
        return;
    }
    const engine::Vec2 centres[4] = {{r.x + w - radius, r.y + radius},
                                     {r.x + w - radius, r.y + h - radius},
                                     {r.x + radius, r.y + h - radius},
                                     {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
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

void SceneRenderer::FillShape(const engine::Rect& r, float radius, const engine::Affine& m,
                              engine::Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    SDL_Color c = ToSdl(color);
    if (radius <= 0 && AxisAligned(m)) {
        engine::Vec2 p0 = m.Apply({r.x, r.y}), p1 = m.Apply({r.x + r.w, r.y + r.h});
        SDL_FRect fr{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                     std::fabs(p1.y - p0.y)};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &fr);
        return;
    }
    Outline(r, radius, CornerSteps(radius, m), m, outer_);
    // A fan around the centre: the outline is convex.
    auto centre = m.Apply(r.Center());
    vertices_.clear();
    for (size_t i = 0; i < outer_.size(); ++i) {
        const SDL_FPoint& a = outer_[i];
        const SDL_FPoint& b = outer_[(i + 1) % outer_.size()];
        vertices_.push_back({{centre.x, centre.y}, c, {0, 0}});
        vertices_.push_back({a, c, {0, 0}});
        vertices_.push_back({b, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SceneRenderer::StrokeShape(const engine::Rect& r, float radius, float width, const engine::Affine& m,
                                engine::Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    width = std::min(width, std::min(r.w, r.h) / 2);
    float w = std::fabs(r.w), h = std::fabs(r.h);
    float outerRadius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    engine::Rect inside{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    // Both outlines need the same number of points, so a sharp inner corner is an arc of almost no radius.
    int steps = CornerSteps(outerRadius, m);
    Outline(r, std::max(outerRadius, 0.001f), steps, m, outer_);
    Outline(inside, std::max(outerRadius - width, 0.0005f), steps, m, inner_);
    if (outer_.size() != inner_.size()) {  // the outline fills the whole shape: no inner curve is left
        Outline(r, 0, steps, m, outer_);
        Outline(inside, 0, steps, m, inner_);
    }
    SDL_Color c = ToSdl(color);
    vertices_.clear();
    for (size_t i = 0; i < outer_.size(); ++i) {
        size_t j = (i + 1) % outer_.size();
        vertices_.push_back({outer_[i], c, {0, 0}});
        vertices_.push_back({outer_[j], c, {0, 0}});
        vertices_.push_back({inner_[i], c, {0, 0}});
        vertices_.push_back({inner_[i], c, {0, 0}});
        vertices_.push_back({outer_[j], c, {0, 0}});
        vertices_.push_back({inner_[j], c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SceneRenderer::DrawTexture(SDL_Texture* texture, const engine::Rect& r, const engine::Affine& m) {
    float sx = ScaleX(m), sy = ScaleY(m);
    if (sx < 1e-6f || sy < 1e-6f) return;  // seen edge-on
    auto centre = m.Apply(r.Center());
    float w = r.w * sx, h = r.h * sy;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    if (!mirrored && std::fabs(angle) < 1e-3) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SceneRenderer::DrawText(const engine::Text& text, const engine::Rect& r, const engine::Affine& m) {
    float sx = ScaleX(m);
    if (sx < 1e-6f) return;
    const TextCache::Entry& e = texts_.Get(LabelKey(text, r, sx));
    if (!e.texture) return;
    // Back to local units: the texture keeps its pixel size on screen (sharp), squashed only by a tilt.
    float tw = static_cast<float>(e.width) / sx, th = static_cast<float>(e.height) / sx;
    float x = text.hAlign == engine::HAlign::Left     ? r.x
              : text.hAlign == engine::HAlign::Center ? r.x + (r.w - tw) / 2
                                                      : r.x + r.w - tw;
    float y = text.vAlign == engine::VAlign::Top      ? r.y
              : text.vAlign == engine::VAlign::Middle ? r.y + (r.h - th) / 2
                                                      : r.y + r.h - th;
    DrawTexture(e.texture, {x, y, tw, th}, m);
}

void SceneRenderer::DrawCaret(const engine::Text& label) {
    const engine::Object& o = label.object();
    if (!o.activeInHierarchy()) return;
    engine::Affine m = screen_ * o.worldTransform();
    float sx = ScaleX(m);
    if (sx < 1e-6f) return;
    engine::Rect r = o.localRect();
    // The caret follows the text as drawn, a shrunk font included.
    float tw = static_cast<float>(texts_.Get(LabelKey(label, r, sx)).width) / sx;
    float x = label.hAlign == engine::HAlign::Left     ? r.x + tw
              : label.hAlign == engine::HAlign::Center ? r.x + (r.w + tw) / 2
                                                       : r.x + r.w;
    float height = label.fontSize * 1.15f;
    float y = label.vAlign == engine::VAlign::Top      ? r.y
              : label.vAlign == engine::VAlign::Middle ? r.y + (r.h - height) / 2
                                                       : r.y + r.h - height;
    float width = std::max(3.0f, label.fontSize * 0.08f);
    engine::Color color = label.color;
    color.a = 1;
    FillShape({x + width / 2, y, width, height}, 0, m, color);
}

}  // namespace backend
