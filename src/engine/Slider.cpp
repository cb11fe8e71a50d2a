/*
 * Holds a number between two ends and moves it from code or from the pointer. Press and drag
 * handlers pass the screen position to SetFromPointer, which turns it into a fraction of the
 * object's width and ends in SetValue, so both routes share one clamp and one change test.
 * dragged_ lets a press that became a drag report its end once.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace engine {

float Slider::Clamp(float v) const {
    // std::clamp needs its lower bound first, so the ends are sorted in case minValue is above
    // maxValue.
    float lo = std::min<float>(minValue, maxValue), hi = std::max<float>(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    NotifyComponentChanged(*this, ChangeKind::Draw);
    if (onValueChanged) {
        // The copy stays alive even if the handler replaces onValueChanged while it runs.
        auto callback = onValueChanged;
        callback(value_);
    }
}

void Slider::SetValueWithoutNotify(float v) {
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    NotifyComponentChanged(*this, ChangeKind::Draw);  // the handle moves all the same
}

float Slider::NormalizedValue() const {
    if (maxValue.get() == minValue.get()) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(Vec2 screen) {
    auto inverse = object().worldTransform().Inverse();
    if (!inverse) return;
    Vec2 local = inverse->Apply(screen);
    Rect r = object().localRect();
    if (r.w <= 0) return;
    float t = std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f);
    // With ends 10 and 20, a quarter of the width gives 12.5, or 13 with wholeNumbers.
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    dragged_ = false;
    SetFromPointer(e.position);
}
void Slider::OnBeginDrag(const PointerEvent& e) {
    dragged_ = true;
    SetFromPointer(e.position);
}
void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}
void Slider::OnEndDrag(const PointerEvent&) {
    if (onEndDrag) {
        auto callback = onEndDrag;
        callback();
    }
}
void Slider::OnPointerUp(const PointerEvent& e) {
    // A drag reports its end through OnEndDrag; a plain press ends here.
    if (!dragged_) OnEndDrag(e);
    dragged_ = false;
}

}  // namespace engine
