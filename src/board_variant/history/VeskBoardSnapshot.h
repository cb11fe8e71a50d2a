#pragma once

#include "board_history/BoardSnapshot.h"
#include "board_variant/history/VeskCardValues.h"

class VeskManager;

// The variant board's snapshot: taken from what lies in its rows and effect areas, laid out anew.
namespace vesk_snapshot {

BoardSnapshot Take(const VeskManager& manager);
// Empties the board at once and lays every card and effect of `snapshot` anew; no recount.
void LayOut(VeskManager& manager, const BoardSnapshot& snapshot);

}  // namespace vesk_snapshot
