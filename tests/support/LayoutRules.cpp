/*
 * Collect walks the tree in paint order, carrying transform, scroll clip and bounds down, and
 * flattens what is visible into a list of images and texts. Size, fit and bounds findings are
 * noted during that walk, while Check draws the rest from the finished list. An item's index there
 * is its paint order, so a higher index lies on top, and the tests for hidden texts, overlaps and
 * backgrounds all rest on that. Text sizes come from the renderer's text cache, fed by a small
 * off-screen software renderer.
 */
#include "support/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "backend/sdl/RenderMath.h"
#include "common/ColourContrast.h"
#include "engine/Automation.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

namespace layout_rules {
namespace {

// What the renderer clears the screen with, below everything.
constexpr engine::Color kClearColour{0.06f, 0.06f, 0.06f, 1};

// Holds edges rather than a size, so the intersection of two boxes that are apart comes out with a
// negative width or height, which empty() reports. Both Contains count the edges as inside.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    bool empty() const { return w() <= 0 || h() <= 0; }
    bool Contains(engine::Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool Contains(const Box& b) const { return b.x0 >= x0 && b.x1 <= x1 && b.y0 >= y0 && b.y1 <= y1; }
    engine::Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The upright box around the four transformed corners. A 100 x 20 label turned by a quarter
// becomes 20 x 100, so sizes of rotated objects are those of this outer box.
Box Bounds(const engine::Rect& r, const engine::Affine& m) {
    engine::Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h})};
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (auto& p : pts)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

SDL_Rect ToSdl(const Box& b) {
    return {static_cast<int>(std::floor(b.x0)), static_cast<int>(std::floor(b.y0)),
            static_cast<int>(std::ceil(b.w())), static_cast<int>(std::ceil(b.h()))};
}
Box FromSdl(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
            static_cast<float>(r.y + r.h)};
}

// Multiplies channel by channel, alpha included, so a white tint leaves the pixel as it was.
engine::Color Tinted(engine::Color pixel, engine::Color tint) {
    return {pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b, pixel.a * tint.a};
}

// The pattern may use up to four floating-point conversions and no other kind, since all the
// values are passed as doubles; printf ignores the ones it does not use. Longer results are cut at
// 159 characters.
std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char s[160];
    std::snprintf(s, sizeof s, pattern, a, b, c, d);
    return s;
}

// Presses and drags count as well as taps, so sliders and the like must be finger-sized too. No
// image is asked for here.
bool IsTapTarget(const engine::Object& o) {
    for (auto& c : o.components()) {
        if (dynamic_cast<const engine::ScrollView*>(c.get())) continue;  // a whole area, not a target
        using K = engine::PointerKind;
        if (c->Handles(K::Tap) || c->Handles(K::Down) || c->Handles(K::Drag)) return true;
    }
    return false;
}

}  // namespace

const char* RuleName(Rule rule) {
    switch (rule) {
        case Rule::TapSize:
            return "tap-size";
        case Rule::TextFit:
            return "text-fit";
        case Rule::TextOverlap:
            return "text-overlap";
        case Rule::Contrast:
            return "contrast";
        case Rule::Outside:
            return "outside";
        case Rule::Reach:
            return "reach";
    }
    return "?";
}

// One painted thing, either an image or a text. The object is borrowed from the tree, so items
// must not outlive the Check that made them.
struct Checker::Item {
    const engine::Object* object = nullptr;
    bool text = false;
    Box box;      // on screen, before clipping (a picture spans it)
    Box clipped;  // what the scroll masks leave of it
    engine::Color colour;
    std::string picture;
    bool inScroll = false;
    float fontSize = 0;
};

// The 16 x 16 surface is never shown; it exists because the text cache needs a renderer, and this
// way no window is required. Throws when SDL cannot provide one.
Checker::Checker() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    fonts_ = std::make_unique<backend::Fonts>();
    texts_ = std::make_unique<backend::TextCache>(renderer_, *fonts_);
}

Checker::~Checker() {
    // The cache was built on the renderer and the fonts, so it has to go first. Left to the member
    // destructors, it would go after the renderer had already been destroyed.
    texts_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The size the renderer draws the label at, in the label's own units; problem says when the renderer has
// to shrink it (a word or a line wider than the label).
engine::Vec2 Checker::DrawnSize(const engine::Object& o, float scale, std::string* problem) {
    const auto& text = *o.GetComponent<engine::Text>();
    engine::Rect r = o.localRect();
    backend::TextCache::Key key;
    key.text = text.text;
    // Fonts are measured in whole pixels at the drawn scale: size 30 at scale 0.5 is measured at
    // 15, and the result is divided by the scale again at the end.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    key.bold = text.bold;
    key.wrapWidth = text.wrap ? std::max(0, static_cast<int>(std::floor(r.w * scale))) : 0;
    key.fitWidth = std::max(0, static_cast<int>(std::floor(r.w * scale)));
    key.align = text.hAlign;
    // The pieces that the renderer never breaks: words of a wrapped label, else whole lines.
    std::string piece;
    int widest = 0;
    // Measures the piece gathered so far and starts a new one. "Play again" is two pieces in a
    // wrapped label and a single one otherwise.
    auto endPiece = [&] {
        widest = std::max(widest, texts_->MeasureWidth(piece, key.pixelSize, key.bold));
        piece.clear();
    };
    for (char c : std::string(text.text)) {
        if (c == '\r') continue;
        if (c == '\n' || (text.wrap && c == ' '))
            endPiece();
        else
            piece += c;
    }
    // The last piece has no separator after it, so it is closed here.
    endPiece();
    // One pixel of rounding is allowed: with 200 pixels to fill, 201 passes and 202 is a problem.
    // When everything fits, problem stays untouched, and Collect relies on it being empty then.
    if (widest > key.fitWidth + 1)
        *problem = Format("%.0f units wide at font %.0f in a label %.0f wide", widest / scale,
                          static_cast<double>(text.fontSize), r.w);
    const auto& drawn = texts_->Get(key);
    return {static_cast<float>(drawn.width) / scale, static_cast<float>(drawn.height) / scale};
}

// Clip, inScroll and bounds are passed by value, so what a scroll view or the frame changes
// applies to its own subtree and not to its siblings. A parent is added before its children, which
// keeps the items in paint order.
void Checker::Collect(const engine::Object& o, const engine::Affine& parent, SDL_Rect clip, bool inScroll,
                      const engine::Rect* bounds, std::vector<Item>& items) {
    engine::Affine m = parent * o.localTransform();
    engine::Rect r = o.localRect();
    Box box = Bounds(r, m);
    engine::Rect frameRect;
    // From the frame down, its rectangle replaces the screen as the limit. The pointer to the
    // local frameRect stays valid because the recursion ends before this call returns.
    if (&o == frame_) {
        frameRect = {box.x0, box.y0, box.w(), box.h()};
        bounds = &frameRect;
    }
    // Scrolled content may reach past the edges, so it is exempt. Otherwise up to 2 units are
    // tolerated: on a screen 1080 wide, a right edge at 1082 passes.
    auto outside = [&](const Box& b) {
        constexpr float kSlack = 2;
        return !inScroll && bounds && !b.empty() &&
               (b.x0 < bounds->x - kSlack || b.y0 < bounds->y - kSlack ||
                b.x1 > bounds->x + bounds->w + kSlack || b.y1 > bounds->y + bounds->h + kSlack);
    };
    if (auto* scroll = o.GetComponent<engine::ScrollView>()) {
        inScroll = true;
        if (scroll->mask) {
            SDL_Rect own = ToSdl(box), both{};
            // Nothing of this scroll view is left on screen, so its whole subtree is dropped
            // without any finding.
            if (!SDL_IntersectRect(&clip, &own, &both)) return;
            clip = both;
        }
    }
    Box visible = Intersect(box, FromSdl(clip));
    if (auto* image = o.image(); image && image->color.a > 0 && !visible.empty()) {
        Item item;
        item.object = &o;
        item.box = box;
        item.clipped = visible;
        item.colour = image->color;
        item.picture = image->picture;
        item.inScroll = inScroll;
        items.push_back(item);
    }
    if (auto* text = o.GetComponent<engine::Text>();
        text && !std::string(text->text).empty() && text->color.a > 0) {
        float scale = backend::ScaleX(m);
        // Text shrunk to almost nothing is not seen, and DrawnSize divides by the scale.
        if (scale > 1e-3f) {
            std::string problem;
            engine::Vec2 size = DrawnSize(o, scale, &problem);
            // Places the drawn text, not the label, by its alignment: 200 units centred in a label
            // 300 wide start 50 in. A text larger than its label gets a negative offset and sticks
            // out on both sides, which the later box tests then see.
            float x = text->hAlign == engine::HAlign::Left     ? r.x
                      : text->hAlign == engine::HAlign::Center ? r.x + (r.w - size.x) / 2
                                                               : r.x + r.w - size.x;
            float y = text->vAlign == engine::VAlign::Top      ? r.y
                      : text->vAlign == engine::VAlign::Middle ? r.y + (r.h - size.y) / 2
                                                               : r.y + r.h - size.y;
            Item item;
            item.object = &o;
            item.text = true;
            item.box = Bounds({x, y, size.x, size.y}, m);
            item.clipped = Intersect(item.box, FromSdl(clip));
            item.colour = text->color;
            item.inScroll = inScroll;
            item.fontSize = text->fontSize * scale;
            // Glyphs stand a little inside the line box; a text taller than its label by more than a
            // fifth of a line runs into what lies above or below it.
            if (problem.empty() && size.y - r.h > 0.2f * text->fontSize && r.h > 0)
                problem = Format("%.0f units tall at font %.0f in a label %.0f tall", size.y,
                                 static_cast<double>(text->fontSize), r.h);
            // Tested on the unclipped box and before the clipped one is looked at, because a text
            // wholly past the edge has nothing left after clipping and would otherwise go
            // unreported.
            if (outside(item.box))
                found_.push_back({Rule::Outside, &o,
                                  Format("text at (%.0f, %.0f)-(%.0f, %.0f)", item.box.x0, item.box.y0,
                                         item.box.x1, item.box.y1)});
            if (!item.clipped.empty()) {
                if (!problem.empty()) found_.push_back({Rule::TextFit, &o, problem});
                items.push_back(item);
            }
        }
    }
    // The full box is measured, so a button half scrolled out of its mask is not called small. One
    // that is clipped away completely is not measured.
    if (IsTapTarget(o) && !visible.empty() && (box.w() < kMinTapSize - 0.5f || box.h() < kMinTapSize - 0.5f))
        found_.push_back({Rule::TapSize, &o, Format("%.0f x %.0f", box.w(), box.h())});
    if (IsTapTarget(o) && outside(box))
        found_.push_back({Rule::Outside, &o,
                          Format("control at (%.0f, %.0f)-(%.0f, %.0f)", box.x0, box.y0, box.x1, box.y1)});
    // activeSelf is enough here, since the walk gets to a child only through active parents.
    for (auto& child : o.children())
        if (child->activeSelf()) Collect(*child, m, clip, inScroll, bounds, items);
}

std::vector<Violation> Checker::Check(const engine::Object& root, const engine::Object* frame) {
    // Collect appends to found_, so findings of an earlier Check have to go first.
    found_.clear();
    frame_ = frame;
    std::vector<Item> items;
    engine::Vec2 screen = root.size();
    SDL_Rect clip{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    engine::Rect whole{0, 0, screen.x, screen.y};
    if (root.activeSelf()) Collect(root, engine::Affine{}, clip, false, &whole, items);

    // An image with a picture counts as opaque whatever its tint; a flat one needs an alpha of
    // almost 1.
    auto opaque = [](const Item& i) { return !i.text && (!i.picture.empty() || i.colour.a >= 0.999f); };
    // A text under an opaque image that covers it is not seen at all.
    std::vector<bool> hidden(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].text) continue;
        // Only later items can cover the text, and one image has to do it alone: two that each
        // cover half leave it counted as seen.
        for (size_t k = i + 1; k < items.size() && !hidden[i]; ++k)
            hidden[i] = opaque(items[k]) && items[k].clipped.Contains(items[i].clipped);
    }
    std::vector<Violation> out;
    for (auto& f : found_) {
        bool seen = true;
        // Fit problems were noted before it was known what lies on top, so those of hidden texts
        // are dropped here. Findings of the other rules pass unchanged.
        for (size_t i = 0; i < items.size() && f.rule == Rule::TextFit; ++i)
            if (items[i].text && hidden[i] && items[i].object == f.object) seen = false;
        if (seen) out.push_back({f.rule, engine::PathOf(*f.object), f.detail});
    }

    // j is the upper text and i a lower one, so each pair is met once and reported under the upper
    // path.
    for (size_t j = 0; j < items.size(); ++j) {
        if (!items[j].text || hidden[j]) continue;
        for (size_t i = 0; i < j; ++i) {
            if (!items[i].text || hidden[i]) continue;
            Box both = Intersect(items[i].clipped, items[j].clipped);
            // Both directions must exceed the allowance: neighbours sharing a strip 3 wide and 40
            // tall pass.
            if (both.w() <= kOverlapAllowance || both.h() <= kOverlapAllowance) continue;
            bool coveredBetween = false;
            // An opaque image painted between the two hides the lower text where they meet, so the
            // reader sees no clash.
            for (size_t k = i + 1; k < j && !coveredBetween; ++k)
                coveredBetween = opaque(items[k]) && items[k].clipped.Contains(both);
            if (coveredBetween) continue;
            out.push_back({Rule::TextOverlap, engine::PathOf(*items[j].object),
                           "overlaps " + engine::PathOf(*items[i].object)});
        }
    }

    for (size_t i = 0; i < items.size(); ++i) {
        const Item& t = items[i];
        if (!t.text || hidden[i]) continue;
        // What lies below the middle of the text: translucent layers down to the first opaque one.
        engine::Vec2 p = t.clipped.Centre();
        std::vector<const Item*> layers;
        // Walks back from the text, so layers runs from the nearest to the farthest, and an opaque
        // one can only be the last.
        for (size_t k = i; k-- > 0;) {
            const Item& below = items[k];
            if (below.text || !below.clipped.Contains(p)) continue;
            layers.push_back(&below);
            if (opaque(below)) break;
        }
        // The colours of the base, sampled over the text for a picture.
        std::vector<engine::Color> samples;
        // Null when only translucent layers, or none, lie below the text; the clear colour then
        // serves as the base.
        const Item* base = !layers.empty() && opaque(*layers.back()) ? layers.back() : nullptr;
        if (base && !base->picture.empty()) {
            const engine::Picture& pic = engine::PictureLibrary::Get(base->picture);
            // Takes 72 points, the centres of a 12 x 6 grid over the visible text. A picture
            // without width gives no samples and falls back to the flat colour below.
            for (int sy = 0; sy < 6 && pic.width > 0; ++sy)
                for (int sx = 0; sx < 12; ++sx) {
                    float x = t.clipped.x0 + t.clipped.w() * (sx + 0.5f) / 12;
                    float y = t.clipped.y0 + t.clipped.h() * (sy + 0.5f) / 6;
                    // The picture is stretched over the unclipped box, so a point 50 into a box
                    // 200 wide falls on column 25 of a picture 100 wide. The base need only lie
                    // under the middle of the text, so points beyond its edge are clamped to the
                    // border pixel.
                    int px = std::clamp(static_cast<int>((x - base->box.x0) / base->box.w() * pic.width), 0,
                                        pic.width - 1);
                    int py = std::clamp(static_cast<int>((y - base->box.y0) / base->box.h() * pic.height), 0,
                                        pic.height - 1);
                    // Pixels are stored row by row, four bytes each; the alpha byte is not read
                    // and the sample's alpha comes from the tint alone.
                    const auto* px4 = &pic.rgba[static_cast<size_t>((py * pic.width + px) * 4)];
                    engine::Color c{px4[0] / 255.0f, px4[1] / 255.0f, px4[2] / 255.0f, 1};
                    samples.push_back(Over(Tinted(c, base->colour), kClearColour));
                }
        }
        if (samples.empty()) samples.push_back(base ? Over(base->colour, kClearColour) : kClearColour);
        std::vector<std::pair<double, engine::Color>> ratios;  // with the background it was measured on
        for (engine::Color c : samples) {
            // Lays the translucent layers on the sample from the farthest to the nearest. The base
            // is passed over because the sample already holds it.
            for (size_t k = layers.size(); k-- > 0;)
                if (layers[k] != base) c = Over(layers[k]->colour, c);
            ratios.emplace_back(ContrastRatio(Over(t.colour, c), c), c);
        }
        // A few stray pixels (a star of the night sky) do not make a label unreadable.
        std::sort(ratios.begin(), ratios.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // With 72 samples this is index 7, so the seven worst are forgiven and the eighth decides.
        // A flat background has one sample, and index 0 picks it.
        auto [ratio, below] = ratios[ratios.size() / 10];
        if (ratio < kMinContrast)
            out.push_back({Rule::Contrast, engine::PathOf(*t.object),
                           Format("%.2f:1 (text luminance %.3f on %.3f)", ratio,
                                  RelativeLuminance(Over(t.colour, below)), RelativeLuminance(below))});
    }
    return out;
}

}  // namespace layout_rules
