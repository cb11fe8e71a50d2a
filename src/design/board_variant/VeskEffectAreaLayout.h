#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// Lays out the effect objects of one row's effect area as badges that keep their full size, however many
// effects lie there, so that each stays readable and large enough for a finger. The badges fill the places of
// the area (its columns, then its rows) in the order their kinds arrived; effects of one kind share a place,
// stacked with the latest on top and their number on the badge ("3"). When there are more kinds than places,
// the last place holds all the rest, and its count says how many lie under the top one ("+2"). The top effect
// of a place is the one a tap removes, so every effect can be tapped away in turn.
//
// It places the objects itself, once per frame: an effect laid by a drop is in place in the same frame, and
// one tapped away leaves its place at once (objects waiting to be removed no longer count).
class VeskEffectAreaLayout : public engine::Behaviour {
  public:
    engine::Vec2 cell{110, 110};         // an effect's badge
    float gap = 2;                       // between badges, and between them and the area's edge
    engine::Ref<engine::Object> counts;  // over the area, with the same rectangle: the count plates

    void OnFrame() override { Arrange(); }
    void Arrange();

  private:
    struct CountPlate {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Text> text;
    };
    std::vector<CountPlate> plates_;  // made as they are first needed, hidden while not
    const CountPlate& Plate(engine::Object& over, std::size_t index);
};
