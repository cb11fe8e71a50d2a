#pragma once

#include "board_history/BoardSnapshot.h"
#include "common/Konstanty.h"

// How the variant board keeps a card in a snapshot: its base strength, its boost and its seven flags (one
// bit each); an effect by its VeskManager::toDrop number.
namespace vesk_snapshot {

BoardSnapshot::CardValues Pack(const Konstanty::CardVesk& card);
Konstanty::CardVesk Unpack(const BoardSnapshot::CardValues& values);
// Whether a card read from outside can be laid: strengths not negative, only the seven flag bits.
bool Valid(const BoardSnapshot::Card& card);
// Whether an effect kind read from outside is one that lies in an effect area.
bool ValidEffect(std::int32_t kind);

}  // namespace vesk_snapshot
