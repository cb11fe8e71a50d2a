#pragma once

#include "board_variant/history/BoardSnapshot.h"
#include "common/Konstanty.h"

class VeskManager;

// The variant board's side of a snapshot: a card keeps its base strength, its boost and its seven flags
// (one bit each), an effect its VeskManager::toDrop number.
namespace vesk_snapshot {

BoardSnapshot::CardValues Pack(const Konstanty::CardVesk& card);
Konstanty::CardVesk Unpack(const BoardSnapshot::CardValues& values);
// Whether a card read from outside can be laid: strengths not negative, only the seven flag bits.
bool Valid(const BoardSnapshot::Card& card);
// Whether an effect kind read from outside is one that lies in an effect area.
bool ValidEffect(std::int32_t kind);

BoardSnapshot Take(const VeskManager& manager);
// Empties the board at once and lays every card and effect of `snapshot` anew; no recount.
void LayOut(VeskManager& manager, const BoardSnapshot& snapshot);

}  // namespace vesk_snapshot
