#pragma once

#include "engine/Math.h"

// Design values of the second-generation board and its card, in reference-screen units.
namespace board_v2_values {

// A card is as wide as the height it is given and three quarters of that high: a left and a right group,
// the right one turned for the player across the table.
inline constexpr float kCardSize = 200;
inline constexpr float kCardCorner = 12;
inline constexpr float kLookFrameWidth = 5;
inline constexpr float kLookDivider = 4;
inline constexpr engine::Vec2 kPowerBox{76, 58};
inline constexpr float kPowerTop = 8;
inline constexpr float kPowerFont = 46;
inline constexpr float kIconsTop = 74;
inline constexpr engine::Vec2 kIcon{26, 30};
inline constexpr float kIconGap = 3;
inline constexpr float kIconFont = 19;

// The board: each player's three rows, player 2's half turned to him across the table.
inline constexpr float kRowHeight = 166;
inline constexpr float kRowGap = 10;
inline constexpr float kHalfHeight = 3 * kRowHeight + 2 * kRowGap;
inline constexpr float kHalfGap = 40;
inline constexpr float kRowMargin = 8;
inline constexpr float kEffectsWidth = 150;
inline constexpr float kTotalWidth = 110;
inline constexpr float kTotalFont = 60;
inline constexpr float kCardGap = 8;

// Colours (0..1).
inline constexpr engine::Color kBoard{0.16f, 0.22f, 0.18f, 1};
inline constexpr engine::Color kRow{0, 0, 0, 0.22f};
inline constexpr engine::Color kEffects{0, 0, 0, 0.25f};
inline constexpr engine::Color kTotalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color kLightText{1, 1, 1, 1};
inline constexpr engine::Color kDropArea{0.2f, 0.9f, 0.3f, 0.30f};
inline constexpr engine::Color kCardFace{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color kLookPlayer1{0, 13 / 255.0f, 1, 1};
inline constexpr engine::Color kLookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color kHeroPlate{0.45f, 0.30f, 0.05f, 1};
inline constexpr engine::Color kDemotivacePlate{0.35f, 0.12f, 0.47f, 1};
inline constexpr engine::Color kHandIcon{0.05f, 0.50f, 0.50f, 1};
inline constexpr engine::Color kLezakIcon{0.85f, 0.55f, 0.05f, 1};
inline constexpr engine::Color kPlusIcon{0.10f, 0.55f, 0.15f, 1};
inline constexpr engine::Color kImmunityIcon{0.20f, 0.45f, 0.80f, 1};
inline constexpr engine::Color kQuenIcon{0.55f, 0.20f, 0.65f, 1};

}  // namespace board_v2_values
