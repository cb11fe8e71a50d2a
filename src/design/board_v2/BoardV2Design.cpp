#include "design/board_v2/BoardV2Design.h"

#include <string>

#include "design/board_v2/BoardV2Values.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = BoardV2Values;
using engine::Object;

namespace {

// A box held by one side of the row at a fixed width, the full height of the row less its margins.
Object& SideBox(Object& row, const char* name, bool right, float width, engine::Color color) {
    Object& box = row.CreateChild(name);
    box.SetAnchors({right ? 1.0f : 0.0f, 0}, {right ? 1.0f : 0.0f, 1});
    box.SetPivot({right ? 1.0f : 0.0f, 0.5f});
    box.SetLocalPosition({right ? -v::rowMargin : v::rowMargin, 0, 0});
    box.SetSize({width, -2 * v::rowMargin});
    box.AddComponent<engine::Image>(color, false).cornerRadius = 10;
    return box;
}

// Effects | cards | total, and the drop area over them all, hidden.
RowController& BuildRow(Object& half, int index) {
    Object& row = half.CreateChild("Row" + std::to_string(index));
    row.SetSize({0, v::rowHeight});
    row.AddComponent<engine::Image>(v::row, false).cornerRadius = 12;
    auto& controller = row.AddComponent<RowController>();

    Object& effects = SideBox(row, "Effects", false, v::effectsWidth, v::effects);
    auto& grid = effects.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    grid.cellSize = {68, 68};
    grid.columns = 2;
    grid.spacing = grid.spacingY = 4;
    grid.padding = {4, 4, 4, 4};
    controller.effectsParent = effects;

    Object& cards = row.CreateChild("Cards");
    cards.Stretch(v::effectsWidth + 2 * v::rowMargin, 0, v::totalWidth + 2 * v::rowMargin, 0);
    auto& line = cards.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    line.spacing = v::cardGap;
    line.shrinkSpacingToFit = true;
    line.alignment = {0, 0.5f};
    controller.cardsParent = cards;

    Object& total = SideBox(row, "Total", true, v::totalWidth, v::totalPlate);
    Object& value = total.CreateChild("Value");
    value.Stretch();
    auto& text = value.AddComponent<engine::Text>("0", v::totalFont, v::lightText);
    text.bold = true;
    text.wrap = false;
    controller.powerText = text;

    Object& drop = row.CreateChild("DropArea");
    drop.Stretch();
    drop.AddComponent<engine::Image>(v::dropArea, true).cornerRadius = 12;
    drop.SetActive(false);
    controller.droppingArea = drop;
    return controller;
}

// Row 0 of each half lies next to the middle of the board: player 2's half is turned half round, so that he
// reads it from across the table.
std::array<RowController*, 3> BuildHalf(Object& board, const char* name, bool top) {
    Object& half = board.CreateChild(name);
    half.SetAnchors({0, 0.5f}, {1, 0.5f});
    const float offset = (v::halfGap + v::halfHeight) / 2;
    half.SetLocalPosition({0, top ? -offset : offset, 0});
    half.SetSize({0, v::halfHeight});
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
    Object& board = parent.CreateChild("BoardV2");
    board.Stretch();
    // The board takes every touch that misses its cards, so nothing beneath it answers.
    board.AddComponent<engine::Image>(v::board, true);
    auto& manager = board.AddComponent<GameManagerV2>();

    BoardV2Parts parts{&board, &manager, {}, {}};
    parts.rowsP2 = BuildHalf(board, "Player2Rows", true);
    parts.rowsP1 = BuildHalf(board, "Player1Rows", false);
    for (RowController* row : parts.rowsP1) manager.rowsP1.emplace_back(row);
    for (RowController* row : parts.rowsP2) manager.rowsP2.emplace_back(row);

    Object& moving = board.CreateChild("MovingObjectParent");
    moving.Stretch();
    manager.movingObjectParent = moving;
    return parts;
}
