#pragma once

#include "engine/Component.h"

// Lays out the effect objects of one row's effect area so that every one stays inside the area, however many
// lie there: as many as fit at full size, and beyond that all of them shrink alike, in the number of columns
// that shrinks them least. An effect keeps its look and its tap target; both shrink together, by as little as
// the count allows.
//
// It places the objects itself, once per frame: an effect laid by a drop is in place in the same frame, and
// one tapped away leaves its room at once (objects waiting to be removed no longer count).
class VeskEffectAreaLayout : public engine::Behaviour {
  public:
    engine::Vec2 cell{84, 68};  // an effect at full size
    float gap = 4;              // between effects, and between them and the area's edge

    void OnFrame() override { Arrange(); }
    void Arrange();
};
