#pragma once

#include "design/board/BoardValues.h"
#include "engine/Math.h"

// Design values of the variant board page, in reference-screen units; what both boards share is in
// BoardValues.
namespace VeskValues {

// The chess clock's room in the centre panel, between the two totals.
inline constexpr float clockAreaHeight = BoardValues::centerPanelHeight - 2 * BoardValues::sumStripHeight;

// Effect objects: two columns of finger-sized badges over the row's whole height (two badges high in a row
// of the 9:16 screen, one in the shortest). Effects of one kind share a badge with their count on it.
inline constexpr engine::Vec2 effectCell{110, 110};
inline constexpr float effectGap = 2;  // between badges, and between them and the area's edge
inline constexpr float effectAreaWidth = 2 * effectCell.x + 3 * effectGap;
inline constexpr float effectNameFont = 17;
inline constexpr float effectRuleFont = 24;
// The count on a shared badge: a disc in its top-right corner, clear of the badge's rule in the middle.
inline constexpr engine::Vec2 effectCount{34, 34};
inline constexpr float effectCountInset = 3;
inline constexpr float effectCountFont = 24;
inline constexpr engine::Color effectCountPlate{0.05f, 0.05f, 0.07f, 0.92f};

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

}  // namespace VeskValues
