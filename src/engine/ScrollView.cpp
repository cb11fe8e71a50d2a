#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

// The content's position range: its edges may not come inside the view's edges; content smaller than the
// view stays where the design put it.
void ScrollView::Limits(Vec2& min, Vec2& max) const {
    Object* c = content.get();
    Vec2 pos = c ? c->localPosition().xy() : Vec2{};
    min = max = pos;
    if (!c) return;
    Rect view = object().localRect();
    Vec2 size = c->layoutSize();
    Vec2 anchorMin = c->anchorMin(), anchorMax = c->anchorMax(), pivot = c->pivot();
    // Where the content's left/top edge lands for a position of 0.
    float ax = view.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * view.w - pivot.x * size.x;
    float ay = view.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * view.h - pivot.y * size.y;
    if (horizontal && size.x > view.w) {
        max.x = view.x - ax;
        min.x = view.x + view.w - size.x - ax;
    }
    if (vertical && size.y > view.h) {
        max.y = view.y - ay;
        min.y = view.y + view.h - size.y - ay;
    }
}

void ScrollView::Clamp() {
    Object* c = content.get();
    if (!c) return;
    Vec2 lo, hi;
    Limits(lo, hi);
    Vec3 p = c->localPosition();
    p.x = std::clamp(p.x, lo.x, hi.x);
    p.y = std::clamp(p.y, lo.y, hi.y);
    c->SetLocalPosition(p);
}

void ScrollView::ScrollBy(Vec2 delta) {
    Object* c = content.get();
    if (!c) return;
    // The drag arrives in screen units; turn it into the view's own axes (the view may be turned).
    Vec2 local = delta;
    if (auto inv = object().worldTransform().Inverse()) local = inv->ApplyVector(delta);
    Vec3 before = c->localPosition();
    Vec3 p = before;
    if (horizontal) p.x += local.x;
    if (vertical) p.y += local.y;
    c->SetLocalPosition(p);
    Clamp();
    if (c->localPosition() != before && onValueChanged) {
        auto callback = onValueChanged;
        callback(NormalizedPosition());
    }
}

Vec2 ScrollView::NormalizedPosition() const {
    Object* c = content.get();
    if (!c) return {};
    Vec2 lo, hi;
    Limits(lo, hi);
    Vec2 p = c->localPosition().xy();
    auto norm = [](float v, float a, float b) { return b > a ? (b - v) / (b - a) : 0.0f; };
    return {norm(p.x, lo.x, hi.x), norm(p.y, lo.y, hi.y)};
}

}  // namespace engine
