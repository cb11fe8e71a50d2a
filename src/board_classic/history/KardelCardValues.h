#pragma once

#include <cstdint>

#include "board_history/BoardSnapshot.h"

// How the classic board keeps a card in a snapshot: look 1 (player 1's rows) or 2 (player 2's), its base
// strength, and its four flags as bits; an effect by its KardelManager::toDrop number.
namespace kardel_snapshot {

enum Flag : std::int32_t { kHero = 1, kHand = 2, kHorn = 4, kPlus = 8 };

// Whether a card or an effect read from outside is one the board can lay.
bool Valid(const BoardSnapshot::Card& card);
bool ValidEffect(std::int32_t kind);

}  // namespace kardel_snapshot
