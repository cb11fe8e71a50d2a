#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Watched.h"

namespace engine {

// A horizontal slider over its object's rectangle. Value changes are reported whether they come from the
// pointer or from code; the end of every press (a drag or a plain tap) is reported too.
class Slider : public Component {
  public:
    Watched<float> minValue{this, 0};
    Watched<float> maxValue{this, 1};
    bool wholeNumbers = false;
    Watched<Color> trackColor{this, {0.75f, 0.75f, 0.75f, 1}};
    Watched<Color> fillColor{this, {0.3f, 0.3f, 0.3f, 1}};
    Watched<Color> handleColor{this, {1, 1, 1, 1}};

    float value() const { return value_; }
    void SetValue(float v);  // notifies onValueChanged when the value changes
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;

    std::function<void(float)> onValueChanged;
    std::function<void()> onEndDrag;

    bool Handles(PointerKind kind) const override {
        return kind == PointerKind::Down || kind == PointerKind::Drag || kind == PointerKind::Up;
    }
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    float Clamp(float v) const;
    void SetFromPointer(Vec2 screen);
    float value_ = 0;
    bool dragged_ = false;
};

}  // namespace engine
