#pragma once

#include "engine/Math.h"

// Sizes and colours of the tournament screens, reference units.
namespace TournamentValues {

inline constexpr float fractionButtonSize = 230;  // a finger-sized faction button, its code included
inline constexpr float fractionButtonGap = 24;
inline constexpr float iconSize = 300;
inline constexpr float endBarHeight = 130;     // the strip with the end-tournament control
inline constexpr float middleBarHeight = 170;  // the strip between the two players' halves
inline constexpr float actionButtonHeight = 130;
inline constexpr float actionButtonWidth = 700;
inline constexpr float titleSize = 70;
inline constexpr float nickSize = 64;
inline constexpr float bodySize = 44;

inline constexpr engine::Color screenColor{0.97f, 0.93f, 0.89f, 1};
inline constexpr engine::Color halfColor{0.92f, 0.86f, 0.79f, 1};  // the second player's half, told apart
inline constexpr engine::Color plateColor{1, 0.99f, 0.96f, 1};
// Also the end bar, under dark text (5:1).
inline constexpr engine::Color plateOutline{0.60f, 0.55f, 0.48f, 1};
inline constexpr engine::Color textColor{0.1f, 0.1f, 0.1f, 1};
inline constexpr engine::Color crossColor{0.85f, 0.1f, 0.1f, 0.95f};
inline constexpr engine::Color checkColor{0.1f, 0.65f, 0.15f, 0.95f};
inline constexpr engine::Color circleColor{0.95f, 0.6f, 0.0f, 1};
inline constexpr engine::Color fieldColor{1, 1, 1, 1};

}  // namespace TournamentValues
