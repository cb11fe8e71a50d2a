/*
 * Turns the shown objects under an area into a flat list of items, then measures that list for
 * size, page bounds, contrast and overlap. Rectangles are converted from screen coordinates to the
 * root's own units first, so the limits hold at whatever scale the tree is shown. Contrast needs a
 * background, which GroundOf rebuilds by walking from the text up the tree and blending the flat
 * image colours it meets.
 */
#include "support/LayoutChecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/ColourContrast.h"
#include "engine/Automation.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

namespace layout_checks {
namespace {

struct Item {
    engine::Object* object;
    engine::Rect rect;  // reference units
    bool target;
};

// Needs both an image that accepts the pointer and a component that handles a tap; a handler
// without such an image does not count.
bool TakesTaps(const engine::Object& o) {
    if (!o.image() || !o.image()->pointerTarget) return false;
    for (auto& c : o.components())
        if (c->Handles(engine::PointerKind::Tap)) return true;
    return false;
}

bool Shows(const engine::Object& o) {
    const engine::Text* text = o.GetComponent<engine::Text>();
    return text && !text->text.get().empty() && text->color.get().a > 0;
}

// Starts at inner itself, so an object counts as inside itself.
bool Inside(const engine::Object& inner, const engine::Object& outer) {
    for (const engine::Object* o = &inner; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

std::string Name(const engine::Object& o) {
    return engine::PathOf(o);
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
    return s.str();
}

}  // namespace

engine::Color GroundOf(const engine::Object& o) {
    const engine::Rect r = o.worldBounds();
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // Painted before the text, nearest first: its own image, the earlier siblings that lie under its middle
    // (later ones first), then the parent's image and its earlier siblings, and so on up the tree.
    std::vector<engine::Color> layers;
    // Adds p's flat colour and tells whether the search can end there. An inactive image or one
    // with a picture adds no layer, and the search goes on behind it.
    auto under = [&](const engine::Object& p) {
        const engine::Image* image = p.image();
        if (!image || !p.activeInHierarchy() || !image->picture.get().empty()) return false;
        layers.push_back(image->color);
        return image->color.get().a >= 0.999f;
    };
    for (const engine::Object* p = &o; p; p = p->parent()) {
        if (under(*p)) break;
        const engine::Object* parent = p->parent();
        if (!parent) break;
        bool opaque = false;
        // Counts down from the sibling just before p, so the one painted last is met first. Only a
        // sibling's own image is looked at, not its children.
        for (size_t i = p->siblingIndex(); i-- > 0 && !opaque;) {
            const engine::Object& sibling = *parent->child(i);
            if (sibling.activeInHierarchy() && sibling.ContainsScreenPoint(centre)) opaque = under(sibling);
        }
        if (opaque) break;
    }
    engine::Color ground{0, 0, 0, 1};  // a screen with nothing under it shows black
    // Blends from the farthest layer to the nearest, the reverse of the order they were found in.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) ground = Over(*it, ground);
    return ground;
}

std::vector<std::string> Problems(engine::Object& area, const engine::Object& page,
                                  const std::vector<std::string>& skip) {
    const engine::Object* root = &page;
    while (root->parent()) root = root->parent();
    const engine::Rect screen = root->worldBounds();
    // Screen units per reference unit: a 1080-wide root shown 540 wide gives 0.5, and a button 55
    // wide on screen is then measured as 110.
    const float scale = screen.w / root->size().x;
    auto units = [&](engine::Rect r) {
        return engine::Rect{(r.x - screen.x) / scale, (r.y - screen.y) / scale, r.w / scale, r.h / scale};
    };

    std::vector<Item> items;
    std::vector<engine::Object*> stack{&area};
    while (!stack.empty()) {
        engine::Object* o = stack.back();
        stack.pop_back();
        // Children are pushed further down, so leaving here drops the whole branch.
        if (!o->activeInHierarchy() || std::find(skip.begin(), skip.end(), o->name()) != skip.end()) continue;
        const bool target = TakesTaps(*o);
        if (target || Shows(*o)) items.push_back({o, units(o->worldBounds()), target});
        // Only the scrolled content is passed over; other children of the scroll view are still
        // checked.
        const engine::Object* content = o->scrollView() ? o->scrollView()->content.get() : nullptr;
        for (auto& child : o->children())
            if (child.get() != content) stack.push_back(child.get());
    }

    std::vector<std::string> problems;
    const engine::Rect bounds = units(page.worldBounds());
    // Absorbs rounding: a target 109.6 wide passes, one 109.4 wide is reported.
    constexpr float slack = 0.5f;
    for (const Item& item : items) {
        const engine::Rect& r = item.rect;
        if (item.target && (r.w < kMinTarget - slack || r.h < kMinTarget - slack))
            problems.push_back(Name(*item.object) + " is a tap target of " + Describe(r));
        if (r.x < bounds.x - slack || r.y < bounds.y - slack || r.x + r.w > bounds.x + bounds.w + slack ||
            r.y + r.h > bounds.y + bounds.h + slack)
            problems.push_back(Name(*item.object) + " " + Describe(r) + " leaves the page " +
                               Describe(bounds));
        if (const engine::Text* text = item.object->GetComponent<engine::Text>();
            text && Shows(*item.object)) {
            const engine::Color ground = GroundOf(*item.object);
            const double ratio = ContrastRatio(Over(text->color, ground), ground);
            if (ratio < kMinContrast)
                problems.push_back(Name(*item.object) + " \"" + text->text.get() + "\" has a contrast of " +
                                   std::to_string(ratio));
        }
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item &a = items[i], &b = items[j];
            // A label lies on its own button by design, so an object and its ancestor are not
            // compared.
            if (Inside(*a.object, *b.object) || Inside(*b.object, *a.object)) continue;
            // The shared width, negative when the two are apart: spans 0 to 100 and 90 to 200
            // share 100 - 90 = 10. More than one unit both ways is needed, so touching edges pass.
            const float w = std::min(a.rect.x + a.rect.w, b.rect.x + b.rect.w) - std::max(a.rect.x, b.rect.x);
            const float h = std::min(a.rect.y + a.rect.h, b.rect.y + b.rect.h) - std::max(a.rect.y, b.rect.y);
            if (w > 1 && h > 1)
                problems.push_back(Name(*a.object) + " " + Describe(a.rect) + " overlaps " + Name(*b.object) +
                                   " " + Describe(b.rect));
        }
    return problems;
}

}  // namespace layout_checks
