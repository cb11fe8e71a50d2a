#pragma once

#include "common/Konstanty.h"

// The round-robin page's design values.
namespace RoundRobinValues {

// What the plus and minus buttons of the points panel add: one game point at a time.
inline constexpr int pointStep = 1;

inline constexpr float gridLineWidth = 3;
inline constexpr float nameFontSize = 27;
inline constexpr float pointsFontSize = 36;
inline constexpr float sumFontSize = 40;

inline constexpr Color32 panelColour = Konstanty::BEIGE;
inline constexpr Color32 gridColour = Konstanty::GRAY;
inline constexpr Color32 nameColour = Konstanty::LIGHT_GREEN;
inline constexpr Color32 pointsColour = Konstanty::WHITE;
inline constexpr Color32 sumColour = Konstanty::GOLD;
inline constexpr Color32 crossColour = Konstanty::DARD_GREEN;
inline constexpr Color32 buttonColour = Konstanty::CONTROL_GREEN;
inline constexpr Color32 placeholderColour{90, 90, 90, 255};  // a field's hint, 6.9:1 on white

}  // namespace RoundRobinValues
