#pragma once

#include "engine/Math.h"

// Design values of the second-generation board and its card, in reference-screen units.
namespace BoardV2Values {

// A card is as wide as the height it is given and three quarters of that high: a left and a right group,
// the right one turned for the player across the table.
inline constexpr float cardSize = 200;
inline constexpr float cardCorner = 12;
inline constexpr float lookFrameWidth = 5;
inline constexpr float lookDivider = 4;
inline constexpr engine::Vec2 powerBox{76, 58};
inline constexpr float powerTop = 8;
inline constexpr float powerFont = 46;
inline constexpr float iconsTop = 74;
inline constexpr engine::Vec2 icon{26, 30};
inline constexpr float iconGap = 3;
inline constexpr float iconFont = 19;

// The board: each player's three rows, player 2's half turned to him across the table.
inline constexpr float rowHeight = 166;
inline constexpr float rowGap = 10;
inline constexpr float halfHeight = 3 * rowHeight + 2 * rowGap;
inline constexpr float halfGap = 40;
inline constexpr float rowMargin = 8;
inline constexpr float effectsWidth = 150;
inline constexpr float totalWidth = 110;
inline constexpr float totalFont = 60;
inline constexpr float cardGap = 8;

// Colours (0..1). The icons and plates are dark enough for their white letters (5:1 and more).
inline constexpr engine::Color board{0.16f, 0.22f, 0.18f, 1};
inline constexpr engine::Color row{0, 0, 0, 0.22f};
inline constexpr engine::Color effects{0, 0, 0, 0.25f};
inline constexpr engine::Color totalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color lightText{1, 1, 1, 1};
inline constexpr engine::Color dropArea{0.2f, 0.9f, 0.3f, 0.30f};
inline constexpr engine::Color cardFace{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color lookPlayer1{0, 13 / 255.0f, 1, 1};
inline constexpr engine::Color lookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color heroPlate{0.45f, 0.30f, 0.05f, 1};
inline constexpr engine::Color demotivacePlate{0.35f, 0.12f, 0.47f, 1};
inline constexpr engine::Color handIcon{0.04f, 0.42f, 0.42f, 1};
inline constexpr engine::Color lezakIcon{0.60f, 0.36f, 0.0f, 1};
inline constexpr engine::Color plusIcon{0.08f, 0.42f, 0.12f, 1};
inline constexpr engine::Color immunityIcon{0.13f, 0.33f, 0.66f, 1};
inline constexpr engine::Color quenIcon{0.55f, 0.20f, 0.65f, 1};

}  // namespace BoardV2Values
