#pragma once

#include "engine/Math.h"

// Design values of the variant board page, in reference-screen units (the page is 1080 x 1770, above the
// menu bar).
namespace VeskValues {

// Page: player 2's half on top (turned), the centre panel, player 1's half below.
inline constexpr float pageWidth = 1080;
inline constexpr float centerPanelHeight = 360;
inline constexpr float sumStripHeight = 70;  // each player's total, at his side of the centre
inline constexpr float clockAreaHeight = centerPanelHeight - 2 * sumStripHeight;  // the chess clock's room
inline constexpr float halfHeight = 705;                                            // (1770 - 360) / 2
inline constexpr float rowSpacing = 12;
inline constexpr float rowHeight = 227;  // three rows and two gaps fill a half

// One row: effect area | cards | row total.
inline constexpr float rowMargin = 8;
inline constexpr float effectAreaWidth = 180;
inline constexpr float rowTotalWidth = 110;
inline constexpr float cardSpacing = 8;  // shrinks below zero (cards overlap) when a row is full
inline constexpr float rowTotalFont = 64;
inline constexpr float playerTotalFont = 60;
inline constexpr float captionFont = 30;

// Effect objects at full size; more than four in an area shrink to fit it (VeskEffectAreaLayout).
inline constexpr engine::Vec2 effectCell{84, 68};
inline constexpr float effectGap = 4;
inline constexpr float effectNameFont = 17;
inline constexpr float effectRuleFont = 24;

// A card: two ends of the same content, the first upright for its owner, the second turned for the opponent.
inline constexpr engine::Vec2 cardSize{112, 214};
inline constexpr float cardCorner = 10;
inline constexpr float endHeight = 107;
inline constexpr engine::Vec2 powerBox{64, 60};
inline constexpr float powerFont = 50;
inline constexpr engine::Vec2 badgeSize{21, 30};
inline constexpr float badgeGap = 1;
inline constexpr float badgeFont = 18;
inline constexpr float lookFrameWidth = 5;

// Colours (0..1).
inline constexpr engine::Color cardFace{0.95f, 0.92f, 0.85f, 1};
inline constexpr engine::Color lookPlayer1{0, 13 / 255.0f, 1, 1};  // the coin toss's colour of player 1
inline constexpr engine::Color lookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color heroPlate{0.45f, 0.30f, 0.05f, 1};
inline constexpr engine::Color demotivacePlate{0.35f, 0.12f, 0.47f, 1};
inline constexpr engine::Color bondBadge{0.05f, 0.50f, 0.50f, 1};
inline constexpr engine::Color beerBadge{0.62f, 0.36f, 0.02f, 1};  // white marks at 5:1
inline constexpr engine::Color plusBadge{0.08f, 0.47f, 0.12f, 1};
inline constexpr engine::Color immunityBadge{0.20f, 0.45f, 0.80f, 1};
inline constexpr engine::Color quenBadge{0.55f, 0.20f, 0.65f, 1};
inline constexpr engine::Color rowStrip{0, 0, 0, 0.18f};
inline constexpr engine::Color effectArea{0, 0, 0, 0.25f};
inline constexpr engine::Color totalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color totalText{1, 1, 1, 1};
inline constexpr engine::Color totalPlateRim{1, 1, 1, 0.7f};  // 6:1 against the night sky
inline constexpr float totalPlateRimWidth = 4;
inline constexpr engine::Color centerPanel{0.12f, 0.12f, 0.14f, 0.80f};
inline constexpr engine::Color moveArea{0.2f, 0.5f, 1, 0.30f};
inline constexpr engine::Color dropArea{0.2f, 0.9f, 0.3f, 0.30f};

}  // namespace VeskValues
