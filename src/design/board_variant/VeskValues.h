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
inline constexpr float halfHeight = 705;                                          // (1770 - 360) / 2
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

// The cards and effect objects are drawn by their templates (VeskTemplates.cpp, design/cards/).

// Colours (0..1).
inline constexpr engine::Color rowStrip{0, 0, 0, 0.18f};
inline constexpr engine::Color effectArea{0, 0, 0, 0.25f};
inline constexpr engine::Color totalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color totalText{1, 1, 1, 1};
inline constexpr engine::Color centerPanel{0.12f, 0.12f, 0.14f, 0.80f};
inline constexpr engine::Color moveArea{0.2f, 0.5f, 1, 0.30f};
inline constexpr engine::Color dropArea{0.2f, 0.9f, 0.3f, 0.30f};

}  // namespace VeskValues
