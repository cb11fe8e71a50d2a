#pragma once

#include "engine/Object.h"

// The templates of the table's cells, one cell of the grid each.
namespace RoundRobinCells {

engine::Template Blank();
engine::Template Cross();
engine::Template Name();    // with a PlayerController; a tap opens the player's panel
engine::Template Points();  // with a PointsController; a tap opens the pair's panel
engine::Template Sum();     // with a PointsController; it does not react to taps

}  // namespace RoundRobinCells
