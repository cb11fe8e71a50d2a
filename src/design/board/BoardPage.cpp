/*
 * Builds the page on which a board lays its own content: two halves of three rows, a centre panel
 * with both totals, and a layer for dragged objects, all returned as pointers in BoardPageParts.
 * What differs between boards comes in through BoardPageDef, which is handed down to each row. The
 * moving layer is created after the halves and the panel so that it lies above them. Row heights
 * and card scale belong to BoardHalfLayout, which BuildHalf sets up and runs once; the row-gap
 * helper is decided last, because it reads the sizes of both finished halves.
 */
#include "design/board/BoardPage.h"

#include <string>

#include "design/board/BoardHalfLayout.h"
#include "design/board/BoardValues.h"
#include "design/cards/CardValues.h"
#include "design/kit/Widgets.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "shell/SizeEditor_Rows.h"

namespace v = BoardValues;
using engine::Object;

namespace board {
namespace {

const kit::TextStyle kTotalStyle{.fontSize = v::rowTotalFont, .colour = v::totalText, .bold = true};

// A hidden area over the whole row that takes the pointer while a drag shows it.
Object& DragArea(Object& strip, const char* name, engine::Color colour) {
    Object& area = kit::Box(strip, {.name = name,
                                    .place = kit::Filling(),
                                    .colour = colour,
                                    .corner = v::rowCorner,
                                    .catchesPointer = true});
    area.SetActive(false);
    return area;
}

// The index is the row's number on the whole page, 0 to 5, not its place in the half. It names the
// strip and is stored as "row" on the cards' object.
RowParts BuildRow(Object& half, int index, const BoardPageDef& def) {
    RowParts row;
    Object& strip = half.CreateChild("Row" + std::to_string(index));
    // A starting size only: the Fit at the end of BuildHalf sets the height the half really
    // allows.
    strip.SetSize({v::pageWidth, v::idealRowHeight});
    kit::Paint(strip, v::rowStrip, v::rowCorner);
    row.strip = &strip;

    row.effects = &kit::Box(
        strip, {.name = "Effects", .place = EffectAreaPlacement(def), .colour = v::effectArea, .corner = 10});

    // BoardHalfLayout sizes and scales the row object to the row's height.
    Object& cards = strip.CreateChild("Cards");
    // No size yet, only the place: past the effect area and a margin on both sides of it. An
    // effect area of 180 puts the cards at 180 + 2 * 8 = 196.
    kit::Apply(cards, kit::At({0, 0.5f}, {0, 0}, {def.effectAreaWidth + 2 * v::rowMargin, 0, 0}));
    cards.SetInt("row", index);
    auto& line = cards.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    line.spacing = v::cardSpacing;
    line.shrinkSpacingToFit = true;
    line.minStride = CardValues::numberColumn;  // cards overlap only where no number is
    line.alignment = {0, 0.5f};
    row.cards = &cards;

    // A corner radius of half the side, 110 / 2 = 55, makes the square plate a circle.
    Object& total = kit::Box(
        strip, {.name = "Total",
                .place = kit::At({1, 0.5f}, {v::rowTotalWidth, v::rowTotalWidth}, {-v::rowMargin, 0, 0}),
                .colour = v::totalPlate,
                .corner = v::rowTotalWidth / 2});
    // The dark plate's edge, for the dark backgrounds.
    total.image()->outline = v::totalPlateRim;
    total.image()->outlineWidth = v::totalPlateRimWidth;
    row.total = &kit::Label(total, {.name = "Value", .text = "0", .style = kTotalStyle});

    if (def.moveAreas) row.moveArea = &DragArea(strip, "MoveArea", v::moveArea);
    // Child order is creation order, so the drag areas come after the effects, cards and total and
    // lie over them when shown.
    row.dropArea = &DragArea(strip, "DropArea", v::dropArea);
    return row;
}

// The halves share what the centre panel leaves of the page: each spans half the page less half the panel.
Object& BuildHalf(Object& page, const char* name, bool top, int firstRow, const BoardPageDef& def,
                  BoardPageParts& parts) {
    const float c = v::centerPanelHeight;
    Object& half = page.CreateChild(name);
    // The anchors span half the page, the negative size takes off half the panel, and the offset
    // pushes the half to the page's outer edge. On a page 1770 high that is 885 - 180 = 705,
    // centred at 442.5 - 90 = 352.5, so the upper half covers 0 to 705.
    kit::Apply(half, {.anchorMin = {0, top ? 0.0f : 0.5f},
                      .anchorMax = {1, top ? 0.5f : 1.0f},
                      .position = {0, top ? -c / 4 : c / 4, 0},
                      .size = {0, -c / 2}});
    // Player 2 reads his rows from across the table; each player's first row lies next to the centre.
    if (top) half.SetLocalRotation({0, 0, 180});
    // The column runs downwards in the half's own space for both players. The half turn of the
    // upper one brings its first child to the bottom, beside the centre panel.
    auto& column = half.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = v::rowSpacing;
    column.controlChildWidth = true;
    column.alignment = {0.5f, 0.5f};

    auto& fit = half.AddComponent<BoardHalfLayout>();
    // The same offset BuildRow gives the cards' object; change both together, or the width Fit
    // computes no longer matches where the cards start. The right side is 110 + 2 * 8 = 126, the
    // total's plate with a margin on both sides.
    fit.cardsLeft = def.effectAreaWidth + 2 * v::rowMargin;
    fit.cardsRight = v::rowTotalWidth + 2 * v::rowMargin;
    fit.cardHeight = def.cardHeight;
    for (int i = 0; i < 3; ++i) {
        RowParts row = BuildRow(half, firstRow + i, def);
        // The layout indexes rows by their place in the half, the parts by their number on the
        // page: player 2's second row is fit.rows[1] but parts.rows[4].
        fit.rows[static_cast<size_t>(i)] = {*row.strip, *row.cards};
        parts.rows[static_cast<size_t>(firstRow + i)] = row;
    }
    // Gives the rows their fitted size at once instead of on the first frame. It needs the
    // column's spacing, the card height and the rows set above. A half 705 high gives (705 - 2 *
    // 12) / 3 = 227 a row, before the cap at the ideal height.
    fit.Fit();
    return half;
}

// A player's total at his side of the centre panel, turned to him.
engine::Text& SumStrip(Object& center, const char* name, const char* caption, bool top) {
    const float s = v::sumStripHeight;
    Object& strip = center.CreateChild(name);
    // Anchored to a single edge, so the strip keeps its height. The position is that of its
    // centre, 70 / 2 = 35 inside the panel.
    kit::Apply(strip, {.anchorMin = {0, top ? 0.0f : 1.0f},
                       .anchorMax = {1, top ? 0.0f : 1.0f},
                       .position = {0, top ? s / 2 : -s / 2, 0},
                       .size = {0, s}});
    if (top) strip.SetLocalRotation({0, 0, 180});

    kit::Label(strip, {.name = "Caption",
                       .place = {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .size = {-v::captionGap, 0}},
                       .text = caption,
                       .style = {.fontSize = v::captionFont,
                                 .colour = v::totalText,
                                 .bold = true,
                                 .hAlign = engine::HAlign::Right}});
    // The total starts just past the middle and is aligned left, so it grows away from the caption
    // as digits are added. On a strip 1080 wide it covers 540 + 20 = 560 to 1080.
    return kit::Label(strip, {.name = "Sum",
                              .place = {.anchorMin = {0.5f, 0},
                                        .anchorMax = {1, 1},
                                        .pivot = {0, 0.5f},
                                        .position = {v::captionGap, 0, 0},
                                        .size = {-v::captionGap, 0}},
                              .text = "0",
                              .style = {.fontSize = v::playerTotalFont,
                                        .colour = v::totalText,
                                        .bold = true,
                                        .hAlign = engine::HAlign::Left}});
}

// The gaps between the rows follow a tall half's height; a shorter half keeps the smaller gap of the design.
SizeEditor_Rows* AttachRowGaps(const ControllerSlots& slots, const Object& page, Object& half1,
                               Object& half2) {
    auto tallEnough = [](const Object& half) {
        return half.layoutSize().y > SizeEditor_Rows::MINIMAL_PANEL_HEIGHT;
    };
    // Both halves must be strictly taller than the minimum, or no helper is made. This is tested
    // only while building: a half that grows later gets no helper from here.
    if (!tallEnough(half1) || !tallEnough(half2)) return nullptr;
    auto& gaps =
        slots[Slot::LayoutHelpers].CreateChild(page.name() + "RowGaps").AddComponent<SizeEditor_Rows>();
    gaps.panelPlayer1 = half1;
    gaps.panelPlayer2 = half2;
    return &gaps;
}

}  // namespace

kit::Placement EffectAreaPlacement(const BoardPageDef& def) {
    // The anchors tie the height to the strip, and the negative size takes the inset off at the
    // top and at the bottom: a row of 227 with an inset of 8 leaves 211.
    return {.anchorMin = {0, 0},
            .anchorMax = {0, 1},
            .pivot = {0, 0.5f},
            .position = {v::rowMargin, 0, 0},
            .size = {def.effectAreaWidth, -2 * def.effectAreaInset}};
}

BoardPageParts BuildBoardPage(Object& page, const ControllerSlots& slots, const BoardPageDef& def) {
    BoardPageParts parts;
    parts.player2Rows = &BuildHalf(page, "Player2Rows", true, 3, def, parts);

    // Fixed in height and centred on the page's middle line, it fills the gap of half a panel that
    // each half leaves there, whatever the page's height.
    Object& center = kit::Box(
        page, {.name = "CenterPanel",
               .place = {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, v::centerPanelHeight}},
               .colour = v::centerPanel});
    parts.centerPanel = &center;
    parts.p2Sum = &SumStrip(center, "Player2Sum", "Hráč 2", true);
    if (def.clockArea) {
        // The chess clock goes here, between the totals and clear of both.
        Object& clock = center.CreateChild("ClockArea");
        // 360 - 2 * 70 = 220 high, the part of the panel that neither total's strip covers.
        kit::Apply(clock, kit::Centred({v::pageWidth, v::centerPanelHeight - 2 * v::sumStripHeight}));
        parts.clockArea = &clock;
    }
    parts.p1Sum = &SumStrip(center, "Player1Sum", "Hráč 1", false);

    parts.player1Rows = &BuildHalf(page, "Player1Rows", false, 0, def, parts);

    // Lifted objects travel above the rows.
    Object& moving = page.CreateChild("MovingCardParent");
    moving.Stretch();
    parts.movingParent = &moving;

    parts.rowGaps = AttachRowGaps(slots, page, *parts.player1Rows, *parts.player2Rows);
    return parts;
}

}  // namespace board
