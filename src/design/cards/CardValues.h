#pragma once

#include "design/kit/Widgets.h"
#include "engine/Math.h"

// Design values that the cards of both boards share, in reference-screen units.
namespace CardValues {

// Each card keeps everything a player reads in a column at its left side (the row's left: player 2's rows
// are turned). A full row overlaps its cards no further than this, so the next card covers only what lies
// to the right of the column.
inline constexpr float numberColumn = 58;
inline constexpr float columnInset = 4;  // from the card's left edge to the column's content

inline constexpr float cardCorner = 10;
inline constexpr float lookFrameWidth = 5;

// A strength at a card's end: two digits fit the column at this font.
inline constexpr float powerFont = 36;
inline constexpr float powerGlyphFont = 32;  // a letter in the strength's place (the variant's demotivation)

// Flag markers, packed two to a line in the column.
inline constexpr engine::Vec2 markerCell{26, 26};
inline constexpr engine::Vec2 lowMarkerCell{26,
                                            22};  // where the column is short of height: the glyph still fits
inline constexpr float markerGap = 2;
inline constexpr float markerCorner = 5;
inline constexpr float markerFont = kit::kMinReadableFont;

// Effect objects.
inline constexpr float effectNameFont = kit::kMinReadableFont;
inline constexpr float effectCorner = 8;

// Colours (0..1). The markers' white glyphs keep a contrast of 4.5:1 or more on them.
inline constexpr engine::Color cardFace{0.95f, 0.92f, 0.85f, 1};
inline constexpr engine::Color lookPlayer1{0, 13 / 255.0f, 1, 1};  // the coin toss's colour of player 1
inline constexpr engine::Color lookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color bondMarker{0.05f, 0.50f, 0.50f, 1};
// The variant's beer, the classic horn.
inline constexpr engine::Color doublingMarker{0.62f, 0.38f, 0.0f, 1};
inline constexpr engine::Color plusMarker{0.08f, 0.45f, 0.12f, 1};
inline constexpr engine::Color lightText{1, 1, 1, 1};
inline constexpr engine::Color darkText{0.08f, 0.08f, 0.10f, 1};
inline constexpr engine::Color clear{0, 0, 0, 0};

}  // namespace CardValues
