#pragma once

#include "design/board/BoardValues.h"
#include "engine/Math.h"

// Design values of the variant board page, in reference-screen units; what both boards share is in
// BoardValues.
namespace VeskValues {

// A card, as its template draws it; the rows are as tall as a card needs.
inline constexpr engine::Vec2 cardSize{112, 214};

// The chess clock's room in the centre panel, between the two totals.
inline constexpr float clockAreaHeight = BoardValues::centerPanelHeight - 2 * BoardValues::sumStripHeight;

// Effect objects: two columns of finger-sized badges over the row's whole height (two badges high in a row
// of the 9:16 screen, one in the shortest). Effects of one kind share a badge with their count on it.
inline constexpr engine::Vec2 effectCell{110, 110};
inline constexpr float effectGap = 2;  // between badges, and between them and the area's edge
inline constexpr float effectAreaWidth = 2 * effectCell.x + 3 * effectGap;
// The count on a shared badge: a disc in its top-right corner, clear of the badge's rule in the middle.
inline constexpr engine::Vec2 effectCount{34, 34};
inline constexpr float effectCountInset = 3;
inline constexpr float effectCountFont = 24;
inline constexpr engine::Color effectCountPlate{0.05f, 0.05f, 0.07f, 0.92f};

// The card editor: its box in the middle of the page, and along the box's lower edge the row of its actions
// (close, delete, duplicate) with the round's undo in the fourth place, so that the box and every control
// fit the shortest page (1290 units).
inline constexpr engine::Vec2 editorBox{1000, 1200};
inline constexpr engine::Vec2 editorAction{225, 130};
inline constexpr float editorActionsY = 525;    // the row's middle, below the box's
inline constexpr float editorActionStep = 240;  // between the middles of neighbouring actions
// The middle of the row's k-th place (0 to 3), from the box's middle.
inline constexpr float EditorActionX(int k) {
    return (static_cast<float>(k) - 1.5f) * editorActionStep;
}

// The cards and effect objects are drawn by their templates (VeskTemplates.cpp, design/cards/).

}  // namespace VeskValues
