#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Watched.h"

namespace engine {

class Object;

// Scrolls `content` inside its object's rectangle by dragging or the wheel, keeping the content's edges
// inside the view. With `mask` the content is clipped to the view for drawing and for the pointer.
class ScrollView final : public Component {
  public:
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Watched<bool> mask{this, true};

    std::function<void(Vec2)> onValueChanged;  // normalised position, 0..1 on each axis

    Vec2 NormalizedPosition() const;
    void ScrollBy(Vec2 delta);  // moves the content, clamped; notifies when it moved
    void Clamp();               // keeps the content inside its limits without notifying

    bool Handles(PointerKind kind) const override {
        return kind == PointerKind::Drag || kind == PointerKind::Scroll;
    }
    void OnDrag(const PointerEvent& e) override { ScrollBy(e.delta); }
    void OnScroll(const PointerEvent& e) override { ScrollBy(e.delta); }

  private:
    void Limits(Vec2& min, Vec2& max) const;
};

}  // namespace engine
