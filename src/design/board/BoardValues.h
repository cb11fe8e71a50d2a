#pragma once

#include "engine/Math.h"
#include "shell/SizeEditor_Rows.h"

// Design values that both boards' pages share, in reference-screen units. The page is 1080 wide; its height
// follows the screen (1290 to 2370 above the menu bar), and the two halves share what the centre panel
// leaves.
namespace BoardValues {

// Page: player 2's half on top (turned), the centre panel, player 1's half below.
inline constexpr float pageWidth = 1080;
inline constexpr float centerPanelHeight = 360;
inline constexpr float sumStripHeight = 70;  // each player's total, at his side of the centre
// Between the rows of a half until the row-gap helper spreads them (halves taller than its minimal panel).
inline constexpr float rowSpacing = 12;
// A row is never taller than this: three of them and the helper's two gaps fill a tall half exactly.
inline constexpr float idealRowHeight = SizeEditor_Rows::IDEAL_ROW_HEIGHT;
// Cards keep this much room above and below them in their row; a shorter row shrinks its cards to keep it.
inline constexpr float cardInset = 6;

// One row: effect area | cards | row total (each board sets its own effect area's width).
inline constexpr float rowMargin = 8;
inline constexpr float rowCorner = 12;
inline constexpr float rowTotalWidth = 110;
inline constexpr float cardSpacing = 8;  // shrinks below zero (cards overlap) when a row is full
inline constexpr float rowTotalFont = 64;
inline constexpr float playerTotalFont = 60;
inline constexpr float captionFont = 30;
inline constexpr float captionGap = 20;  // between a player's caption and his total

// The smallest side of a control on the boards' panels (the editor, the history).
inline constexpr float controlSide = 120;

// Colours (0..1).
inline constexpr engine::Color rowStrip{0, 0, 0, 0.18f};
inline constexpr engine::Color effectArea{0, 0, 0, 0.25f};
inline constexpr engine::Color totalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color totalText{1, 1, 1, 1};
inline constexpr engine::Color totalPlateRim{1, 1, 1, 0.7f};  // 6:1 against the night sky
inline constexpr float totalPlateRimWidth = 4;
inline constexpr engine::Color centerPanel{0.12f, 0.12f, 0.14f, 0.80f};
inline constexpr engine::Color moveArea{0.2f, 0.5f, 1, 0.30f};
inline constexpr engine::Color dropArea{0.2f, 0.9f, 0.3f, 0.30f};

}  // namespace BoardValues
