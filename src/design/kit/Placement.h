#pragma once

#include "engine/Math.h"

namespace engine {
class Object;
}

// The design's one vocabulary for where an object sits in its parent.
namespace kit {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Anchors are fractions of the parent's rectangle ((0,0) its top-left corner), the pivot a fraction of the
// object's own rectangle, the position the pivot's offset from the anchor point; the size is the whole size
// for fixed anchors and what is added to the anchored span for stretched ones (as engine::Object takes them).
struct Placement {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec3 position{};
    engine::Vec2 size{100, 100};
};

// `size` with its centre at `offset` from the parent's centre.
Placement Centred(engine::Vec2 size, engine::Vec3 offset = {});
// `size` pinned by its own point `anchor` to the same point of the parent (a corner, an edge's middle), moved
// by `offset`: At({1, 0}, ...) keeps the object in the parent's top-right corner.
Placement At(engine::Vec2 anchor, engine::Vec2 size, engine::Vec3 offset = {});
// Across the parent's width, inset by `margin` on both sides, its top edge `top` below the parent's top.
Placement TopBand(float top, float height, float margin = 0);
// Across the parent's width, its bottom edge `bottom` above the parent's bottom.
Placement BottomBand(float bottom, float height, float margin = 0);
// The parent's whole rectangle, inset by the margins.
Placement Filling(Insets margins = {});

void Apply(engine::Object& object, const Placement& place);

}  // namespace kit
