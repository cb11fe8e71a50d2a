#pragma once

#include "board_history/BoardSnapshot.h"

class KardelManager;

// The classic board's snapshot (see KardelCardValues.h for how a card is kept). A card's current strength is
// left out: the recount computes it.
namespace kardel_snapshot {

BoardSnapshot Take(const KardelManager& manager);
// Lays every card and effect of `snapshot` out (reusing the cards already there); no recount.
void LayOut(KardelManager& manager, const BoardSnapshot& snapshot);

}  // namespace kardel_snapshot
