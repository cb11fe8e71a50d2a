#pragma once

#include "common/Konstanty.h"
#include "engine/Math.h"

// Sizes and colours of the tournament screens, reference units. The page is 1080 wide and at least 1290
// high (the shortest screen less the menu bar): each screen is laid out from its edges and its middle, so
// that a taller screen only spreads it out.
namespace TournamentValues {

inline constexpr float fractionButtonSize = 230;  // the ban and pick screens: a finger-sized button
inline constexpr float fractionButtonGap = 24;
inline constexpr int fractionColumns = 4;
inline constexpr float choiceButtonSize = 156;  // the choice of both at once: six in a row in each half
inline constexpr float choiceButtonGap = 16;
inline constexpr float iconSize = 280;
inline constexpr float gameIconSize = 220;
inline constexpr float endBarHeight = 130;     // the strip with the end-tournament control
inline constexpr float middleBarHeight = 170;  // the strip between the two players' halves
inline constexpr float actionButtonHeight = 130;
inline constexpr float actionButtonWidth = 700;
inline constexpr float titleSize = 70;
inline constexpr float nickSize = 64;
inline constexpr float bodySize = 44;
inline constexpr float captionSize = 46;

inline constexpr engine::Color screenColor{0.97f, 0.93f, 0.89f, 1};
inline constexpr engine::Color halfColor{0.92f, 0.86f, 0.79f, 1};  // the second player's half, told apart
inline constexpr engine::Color plateColor{1, 0.99f, 0.96f, 1};
inline constexpr engine::Color plateOutline{0.45f, 0.40f, 0.34f, 1};
inline constexpr engine::Color endBarColor{0.30f, 0.26f, 0.22f, 1};  // white on it about 9.7:1
inline constexpr engine::Color textColor{0.1f, 0.1f, 0.1f, 1};
inline constexpr engine::Color lightText{1, 1, 1, 1};
inline constexpr engine::Color actionColor{0.27f, 0.33f, 0.29f, 1};  // white on it about 7.5:1
inline constexpr Color32 endColor = Konstanty::RED;                  // white on it about 6.2:1
inline constexpr engine::Color crossColor{0.85f, 0.1f, 0.1f, 0.95f};
inline constexpr engine::Color checkColor{0.1f, 0.65f, 0.15f, 0.95f};
inline constexpr engine::Color circleColor{0.95f, 0.6f, 0.0f, 1};
inline constexpr engine::Color fieldColor{1, 1, 1, 1};

}  // namespace TournamentValues
