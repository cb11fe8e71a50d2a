#pragma once

#include "engine/Math.h"

namespace engine {

// The reference screen is always 1080 units wide; its height follows the shape of the screen it is shown
// on, so that a taller phone gets a taller design instead of bars. Portrait shapes from 3:4 to 9:21 are
// followed exactly. A squarer or landscape output shows the 9:16 design, and a taller one than 9:21 the
// 9:21 design, each centred with bars (the letterbox of the renderer).
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kDefaultReferenceHeight = 1920;   // 9:16
inline constexpr float kShortestReferenceHeight = 1440;  // 3:4
inline constexpr float kTallestReferenceHeight = 2520;   // 9:21

// The reference size for an output of the given pixels (or window coordinates: only the shape counts).
// Heights are whole units. An empty output gets the 9:16 design.
Vec2 ReferenceSizeFor(int outputWidth, int outputHeight);

}  // namespace engine
