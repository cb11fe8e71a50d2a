#pragma once

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "design/board/BoardPage.h"
#include "engine/Object.h"

class VeskManager;
class VeskScoreManager;

// The variant board's spine: player 2's three rows on top (turned to him), the centre panel with both
// totals and room for the chess clock, player 1's three rows below, each row with its effect area, cards
// and total; the controllers of the board and their templates. Returns what later builders take.
struct VeskPage {
    VeskManager& manager;
    engine::Object& player1Rows;  // the halves: three rows each
    engine::Object& player2Rows;
    engine::Object& centerPanel;   // between the halves: both totals and the clock area
    engine::Object& clockArea;     // the room in the centre panel kept for the chess clock
    engine::Object& movingParent;  // lifted cards and tray items travel here, above the rows
    engine::Object& page;          // the page itself, for the panels that cover it
    VeskScoreManager& score;
    board::BoardPageParts board;  // every row with its areas, both totals
};
VeskPage BuildVeskPage(engine::Object& veskPage, const ControllerSlots& slots, const AppConfig& config);
