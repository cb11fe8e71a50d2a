#pragma once

#include "board_history/BoardSnapshot.h"

class KardelManager;

// The classic board's snapshot. A card is kept as its look (1: player 1's rows, 2: player 2's), its base
// strength and its four flags as bits (hero 1, hand 2, horn 4, plus 8); an effect by its
// KardelManager::toDrop number. Its current strength is left out: the recount computes it.
namespace kardel_snapshot {

BoardSnapshot Take(const KardelManager& manager);
// Lays every card and effect of `snapshot` out (reusing the cards already there); no recount.
void LayOut(KardelManager& manager, const BoardSnapshot& snapshot);
// Whether a card or an effect read from outside is one the board can lay.
bool Valid(const BoardSnapshot::Card& card);
bool ValidEffect(std::int32_t kind);

}  // namespace kardel_snapshot
