/*
 * Turns common layouts into anchors, pivot, position and size, and writes them to an object.
 * Building a Placement changes no object until Apply; y grows downwards, so moving up takes a
 * negative offset.
 */
#include "design/kit/Placement.h"

#include "engine/Object.h"

namespace kit {

Placement Centred(engine::Vec2 size, engine::Vec3 offset) {
    return {.position = offset, .size = size};
}

Placement At(engine::Vec2 anchor, engine::Vec2 size, engine::Vec3 offset) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = offset, .size = size};
}

Placement TopBand(float top, float height, float margin) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, top, 0},
            .size = {-2 * margin, height}};
}

Placement BottomBand(float bottom, float height, float margin) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -bottom, 0},
            .size = {-2 * margin, height}};
}

// Uneven margins shift the centre by half their difference: top 180 and bottom 236 in a parent 760
// high give a y of -28 and a height of -416, so the object is 344 high, from 180 to 524.
Placement Filling(Insets m) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .position = {(m.left - m.right) / 2, (m.top - m.bottom) / 2, 0},
            .size = {-(m.left + m.right), -(m.top + m.bottom)}};
}

void Apply(engine::Object& object, const Placement& place) {
    object.SetAnchors(place.anchorMin, place.anchorMax);
    object.SetPivot(place.pivot);
    object.SetLocalPosition(place.position);
    object.SetSize(place.size);
}

}  // namespace kit
