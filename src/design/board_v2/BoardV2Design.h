#pragma once

#include <array>

#include "board_v2/GameManagerV2.h"
#include "board_v2/RowController.h"
#include "engine/Object.h"

// What the small board is made of; index 0 of each player's rows lies next to the middle of the board.
struct BoardV2Parts {
    engine::Object* board;
    GameManagerV2* manager;
    std::array<RowController*, 3> rowsP1;
    std::array<RowController*, 3> rowsP2;
};

// A small second-generation board filling parent: player 2's three rows on top, turned to him, player 1's
// below, and the moving parent above them all. No page of the app shows it; its rows start empty.
BoardV2Parts BuildBoardV2(engine::Object& parent);
