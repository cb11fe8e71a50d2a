#pragma once

#include <array>

#include "design/ControllerSlots.h"
#include "design/kit/Placement.h"
#include "engine/Object.h"
#include "engine/Text.h"

class SizeEditor_Rows;

namespace board {

// One row as the page builds it. Its container holds, in order: the effect area, the row object, the total
// and (where the board has them) the move area, then the drop area as the last child.
struct RowParts {
    engine::Object* strip = nullptr;     // the row's container, "RowN"
    engine::Object* effects = nullptr;   // the effect area: its children are the row's effect objects
    engine::Object* cards = nullptr;     // the row object: its children are its cards; integer "row" = N
    engine::Text* total = nullptr;       // the row's total
    engine::Object* moveArea = nullptr;  // shown while a card of the board is dragged (null: no moves)
    engine::Object* dropArea = nullptr;  // shown while a tray item is dragged
};

// What a board's page is built of. Rows 0-2 are player 1's (row 0 next to the centre), rows 3-5 player 2's.
struct BoardPageParts {
    std::array<RowParts, 6> rows{};
    engine::Object* player1Rows = nullptr;  // the halves: three rows each, player 2's turned to him
    engine::Object* player2Rows = nullptr;
    engine::Object* centerPanel = nullptr;  // between the halves: both totals, and what each board puts there
    engine::Text* p1Sum = nullptr;
    engine::Text* p2Sum = nullptr;
    engine::Object* clockArea = nullptr;     // room for the chess clock between the totals (null: none)
    engine::Object* movingParent = nullptr;  // lifted objects travel here, above the rows
    SizeEditor_Rows* rowGaps = nullptr;      // the row-gap helper, where the halves are tall enough for it
};

struct BoardPageDef {
    float effectAreaWidth = 0;
    float effectAreaInset = 0;  // between the effect area and the row's top and bottom edges
    float cardHeight = 0;       // the board's card at full size; short rows shrink their cards to fit
    bool moveAreas = false;     // the board moves cards between rows
    bool clockArea = false;
};

// Where a row's effect area lies in its container: along its left edge, over the row's height.
kit::Placement EffectAreaPlacement(const BoardPageDef& def);

// Both halves, the centre panel with the two totals, the moving parent, and the row-gap helper on the
// layout helpers' slot where the halves (as the page is when built) are taller than the helper's minimal
// panel. Each board adds its own effect layout, centre panel content and controllers.
BoardPageParts BuildBoardPage(engine::Object& page, const ControllerSlots& slots, const BoardPageDef& def);

}  // namespace board
