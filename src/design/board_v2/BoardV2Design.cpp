/*
 * Builds the second board as a tree of objects and wires it to GameManagerV2. BuildBoardV2 makes
 * the full-size board, then a half for each player with three rows, and hands the row controllers
 * to the manager. BuildRow fills in its controller's references as it creates the areas they point
 * to. The returned parts hold plain pointers to the same objects.
 */
#include "design/board_v2/BoardV2Design.h"

#include <string>

#include "design/board_v2/BoardV2Values.h"
#include "design/kit/Widgets.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = BoardV2Values;
using engine::Object;

namespace {

// One side of the row at a fixed width, the full height of the row less its margins.
kit::Placement SideOfRow(bool right, float width) {
    // Anchor and pivot share one edge, so the position counts from that side: the right side needs
    // a negative margin to move inwards. Anchors spanning the height turn the negative size into a
    // reduction by both margins.
    const float edge = right ? 1.0f : 0.0f;
    return {.anchorMin = {edge, 0},
            .anchorMax = {edge, 1},
            .pivot = {edge, 0.5f},
            .position = {right ? -v::rowMargin : v::rowMargin, 0, 0},
            .size = {width, -2 * v::rowMargin}};
}

// Effects | cards | total, and the drop area over them all, hidden.
RowController& BuildRow(Object& half, int index) {
    Object& row = half.CreateChild("Row" + std::to_string(index));
    // The width stays 0 here because the column in BuildHalf controls the width of its children;
    // the height is fixed.
    row.SetSize({0, v::rowHeight});
    kit::Paint(row, v::row, 12);
    auto& controller = row.AddComponent<RowController>();

    Object& effects = kit::Box(
        row,
        {.name = "Effects", .place = SideOfRow(false, v::effectsWidth), .colour = v::effects, .corner = 10});
    auto& grid = effects.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    // Two cells of 68, a gap of 4 and padding of 4 at both sides take up 148 units of width.
    grid.cellSize = {68, 68};
    grid.columns = 2;
    grid.spacing = grid.spacingY = 4;
    grid.padding = {4, 4, 4, 4};
    controller.effectsParent = effects;

    Object& cards = row.CreateChild("Cards");
    // Each inset is the width of the side area plus two margins: one outside that area and one
    // between it and the cards.
    kit::Apply(cards,
               kit::Filling({v::effectsWidth + 2 * v::rowMargin, 0, v::totalWidth + 2 * v::rowMargin, 0}));
    auto& line = cards.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    line.spacing = v::cardGap;
    line.shrinkSpacingToFit = true;
    line.alignment = {0, 0.5f};
    controller.cardsParent = cards;

    controller.powerText =
        kit::Plate(row, {.name = "Total",
                         .place = SideOfRow(true, v::totalWidth),
                         .text = "0",
                         .colour = v::totalPlate,
                         .corner = 10,
                         .textStyle = {.fontSize = v::totalFont, .colour = v::lightText, .bold = true}})
            .text;

    // Created after the other areas so that it lies over them, and switched off at once because it
    // would otherwise catch their touches.
    Object& drop = kit::Box(row, {.name = "DropArea",
                                  .place = kit::Filling(),
                                  .colour = v::dropArea,
                                  .corner = 12,
                                  .catchesPointer = true});
    drop.SetActive(false);
    controller.droppingArea = drop;
    return controller;
}

// Row 0 of each half lies next to the middle of the board: player 2's half is turned half round, so that he
// reads it from across the table.
std::array<RowController*, 3> BuildHalf(Object& board, const char* name, bool top) {
    Object& half = board.CreateChild(name);
    // Distance from the board's middle to a half's centre. With a gap of 20 and a height of 900 it
    // is 460, so the half begins 10 from the middle.
    const float offset = (v::halfGap + v::halfHeight) / 2;
    kit::Apply(half, {.anchorMin = {0, 0.5f},
                      .anchorMax = {1, 0.5f},
                      .position = {0, top ? -offset : offset, 0},
                      .size = {0, v::halfHeight}});
    // Both halves are laid out alike, with row 0 at the top of the column. The half turn brings it
    // to the bottom of the upper half, next to the middle.
    if (top) half.SetLocalRotation({0, 0, 180});
    auto& column = half.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = v::rowGap;
    column.controlChildWidth = true;
    std::array<RowController*, 3> rows{};
    for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(i)] = &BuildRow(half, i);
    return rows;
}

}  // namespace

BoardV2Parts BuildBoardV2(Object& parent) {
    // The board takes every touch that misses its cards, so nothing beneath it answers.
    Object& board = kit::Box(
        parent, {.name = "BoardV2", .place = kit::Filling(), .colour = v::board, .catchesPointer = true});
    auto& manager = board.AddComponent<GameManagerV2>();

    BoardV2Parts parts{&board, &manager, {}, {}};
    parts.rowsP2 = BuildHalf(board, "Player2Rows", true);
    parts.rowsP1 = BuildHalf(board, "Player1Rows", false);
    // Pushed in index order, so entry 0 of either list is the row nearest the middle.
    for (RowController* row : parts.rowsP1) manager.rowsP1.emplace_back(row);
    for (RowController* row : parts.rowsP2) manager.rowsP2.emplace_back(row);

    // A child of the board and not of a half, so it does not share the turn of player 2's side. It
    // comes after both halves to lie over their rows.
    Object& moving = board.CreateChild("MovingObjectParent");
    kit::Apply(moving, kit::Filling());
    manager.movingObjectParent = moving;
    return parts;
}
