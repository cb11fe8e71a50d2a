/*
 * Draws an object tree through one transform and one clip. Draw fits the reference screen into the
 * output, stores that mapping in box_ and screen_, clears to the bar colour and starts DrawObject,
 * which recurses with the parent's transform and a clip that can only shrink. Shapes and pictures
 * go to painter_, text to texts_ and CopyTexture. DrawCaret starts again from screen_, because its
 * label may sit on another object. EndDraw on texts_ and painter_ closes each pass.
 */
#include "backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/RenderMath.h"
#include "backend/sdl/SpanPainter.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextInput.h"

namespace backend {
namespace {

// Disjoint rectangles give a zero size, which DrawObject's clip test reads as nothing to draw.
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
    // Rounding edges, not sizes, makes rectangles that share an edge meet exactly: 10.4 to 20.6
    // becomes 10 to 21, width 11.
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
    // An unwrapped label gets 0 here; fitWidth carries the width in either case.
    key.wrapWidth = text.wrap ? std::max(0, static_cast<int>(std::floor(r.w * sx))) : 0;
    key.fitWidth = std::max(0, static_cast<int>(std::floor(r.w * sx)));
    SDL_Color c = ToSdl(text.color);
    // Packed as red, green, blue, alpha from the top byte: opaque red is 0xFF0000FF.
    key.rgba = (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | c.a;
    key.align = text.hAlign;
    return key;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : SceneRenderer(renderer, fonts, std::make_unique<SpanPainter>(renderer)) {}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, std::unique_ptr<ShapePainter> painter)
    : renderer_(renderer), fonts_(fonts), texts_(renderer, fonts), painter_(std::move(painter)) {}

void SceneRenderer::Draw(const engine::Object& root, engine::Vec2 referenceSize) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::Fit(referenceSize, w, h);
    // Scale applies first, then the shift: with scale 2 and offsetX 200, x 100 lands on pixel 400.
    screen_ = engine::Affine::Translate({box_.offsetX, box_.offsetY}) *
              engine::Affine::Scale({box_.scale, box_.scale});
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bar = ToSdl(letterboxColor);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);
    // Nothing of the reference screen spills into the bars.
    SDL_Rect screen = Bounds({0, 0, referenceSize.x, referenceSize.y}, screen_);
    // DrawObject adds only the object's own transform, so a root inside a larger tree needs its
    // parent's world transform up front.
    if (root.activeSelf())
        DrawObject(root, root.parent() ? screen_ * root.parent()->worldTransform() : screen_, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndDraw();
    painter_->EndDraw();
}

void SceneRenderer::DrawObject(const engine::Object& o, const engine::Affine& parent, SDL_Rect clip) {
    engine::Affine m = parent * o.localTransform();
    engine::Rect r = o.localRect();
    const engine::Image* image = nullptr;
    const engine::Text* text = nullptr;
    const engine::Slider* slider = nullptr;
    const engine::TextInput* input = nullptr;
    const engine::ScrollView* scroll = nullptr;
    // The first Image and Text win; for the other kinds the last one does.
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
    // The mask cuts the object's own drawing as well as its children. A turned rectangle clips by
    // its bounding box.
    if (scroll && scroll->mask) clip = Intersect(clip, Bounds(r, m));
    // Child clips lie within this one, so the whole subtree can be skipped.
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    if (image && image->color.a > 0) {
        if (!image->picture.empty())
            painter_->Picture(image->picture, r, m, image->color);
        else
            painter_->Fill(r, image->cornerRadius, m, image->color);
    }
    if (image && image->outline.a > 0 && image->outlineWidth > 0)
        painter_->Stroke(r, image->cornerRadius, image->outlineWidth, m, image->outline);
    if (slider) {
        // For a 200x40 slider at t 0.25 the band is 12 high, the fill 50 wide and the 40-unit knob
        // runs from 30 to 70. At t 0 or 1 half the knob hangs over the end.
        float t = slider->NormalizedValue();
        float band = r.h * 0.3f;
        engine::Rect track{r.x, r.y + (r.h - band) / 2, r.w, band};
        painter_->Fill(track, band / 2, m, slider->trackColor);
        painter_->Fill({track.x, track.y, track.w * t, band}, band / 2, m, slider->fillColor);
        float knob = r.h;
        engine::Rect handle{r.x + r.w * t - knob / 2, r.y, knob, knob};
        painter_->Fill(handle, knob / 2, m, slider->handleColor);
        painter_->Stroke(handle, knob / 2, std::max(2.0f, knob * 0.04f), m, slider->fillColor);
    }
    if (text && !text->text.empty() && text->color.a > 0) DrawText(*text, r, m);

    for (auto& child : o.children())
        if (child->activeSelf()) DrawObject(*child, m, clip);

    // After the children, so the caret lies on top; they may have left a narrower clip behind, so
    // this object's is set again.
    if (input && input->focused() && input->textLabel) {
        SDL_RenderSetClipRect(renderer_, &clip);
        DrawCaret(*input->textLabel.get());
    }
}

void SceneRenderer::DrawText(const engine::Text& text, const engine::Rect& r, const engine::Affine& m) {
    float sx = ScaleX(m);
    if (sx < 1e-6f) return;
    const TextCache::Entry& e = texts_.Get(LabelKey(text, r, sx));
    if (!e.texture) return;
    // Back to local units: the texture keeps its pixel size on screen (sharp), squashed only by a tilt.
    float tw = static_cast<float>(e.width) / sx, th = static_cast<float>(e.height) / sx;
    CopyTexture(renderer_, e.texture, AlignedIn(text, r, tw, th), m);
}

// Reuses LabelKey so that it measures the same texture DrawText shows. The label is not reached
// through the recursion here, so its active state is checked for the whole chain of parents.
void SceneRenderer::DrawCaret(const engine::Text& label) {
    const engine::Object& o = label.object();
    if (!o.activeInHierarchy()) return;
    engine::Affine m = screen_ * o.worldTransform();
    float sx = ScaleX(m);
    if (sx < 1e-6f) return;
    engine::Rect r = o.localRect();
    // The caret follows the text as drawn, a shrunk font included.
    float tw = static_cast<float>(texts_.Get(LabelKey(label, r, sx)).width) / sx;
    // Finds the right end of the text: centred, with r.x 0, r.w 200 and tw 60, it is 130.
    float x = label.hAlign == engine::HAlign::Left     ? r.x + tw
              : label.hAlign == engine::HAlign::Center ? r.x + (r.w + tw) / 2
                                                       : r.x + r.w;
    float height = label.fontSize * 1.15f;
    float y = label.vAlign == engine::VAlign::Top      ? r.y
              : label.vAlign == engine::VAlign::Middle ? r.y + (r.h - height) / 2
                                                       : r.y + r.h - height;
    float width = std::max(3.0f, label.fontSize * 0.08f);
    engine::Color color = label.color;
    // A faded label still gets a solid caret.
    color.a = 1;
    painter_->Fill({x + width / 2, y, width, height}, 0, m, color);
}

}  // namespace backend
