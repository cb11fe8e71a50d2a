#pragma once

#include "common/Konstanty.h"
#include "engine/Math.h"

// The round-robin page's design values.
namespace RoundRobinValues {

// What the plus and minus buttons of the points panel add: one game point at a time.
inline constexpr int pointStep = 1;

inline constexpr float gridLineWidth = 3;
inline constexpr float nameFontSize = 27;
inline constexpr float pointsFontSize = 36;
inline constexpr float sumFontSize = 40;
inline constexpr float captionSize = 46;
inline constexpr float stepCaptionSize = 60;

inline constexpr Color32 panelColour = Konstanty::BEIGE;
inline constexpr Color32 gridColour = Konstanty::GRAY;
inline constexpr Color32 nameColour = Konstanty::LIGHT_GREEN;
inline constexpr Color32 pointsColour = Konstanty::WHITE;
inline constexpr Color32 sumColour = Konstanty::GOLD;
// White on these is at least 6:1: the palette's greens are too light for white captions.
inline constexpr Color32 crossColour{72, 90, 70, 255};
inline constexpr Color32 actionColour{46, 107, 56, 255};  // adds, confirms, opens
inline constexpr Color32 cancelColour = Konstanty::GRAY;
inline constexpr Color32 dangerColour = Konstanty::RED;  // removes, empties
inline constexpr Color32 fieldOutline = Konstanty::DARD_GREEN;
inline constexpr engine::Color shade{0, 0, 0, 0.8f};  // over the table while a panel is open
inline constexpr engine::Color tableGround{1, 1, 1, 0.35f};
inline constexpr Color32 placeholderColour{90, 90, 90, 255};  // a field's hint, 6.9:1 on white

}  // namespace RoundRobinValues
