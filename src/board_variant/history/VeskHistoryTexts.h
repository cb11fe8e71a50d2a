#pragma once

#include <cstdint>
#include <string>

#include "board_history/BoardSnapshot.h"
#include "board_history/HistoryTexts.h"

// The lines of the variant board's history panel, in Czech (see history_text for the numbering).
namespace vesk_history_text {

// Shared with the classic board.
using history_text::Card;
using history_text::Deleted;
using history_text::Edited;
using history_text::NewCard;
using history_text::RoundStart;
using history_text::Weather;

std::string Effect(std::int32_t kind, int row);          // "Ležák → řada 2"
std::string Scorch(std::size_t cards);                   // "Sežehnutí: 2 karty"
std::string RowScorch(int row, std::size_t cards);       // "Sežehnutí řady 3: 1 karta"
std::string Clearing(int row, std::size_t effects);      // "Dwimeritka na řadu 2: 3 efekty"
std::string Duplicated(std::int32_t base, int row);      // "Karta 7 zduplikována → řada 2"
std::string Moved(std::int32_t base, int from, int to);  // "Karta 7: řada 2 → řada 5"
std::string EffectRemoved(std::int32_t kind, int row);   // "Ležák pryč z řady 2"

// A change seen only by its result: the first effect or card that is missing.
std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after);

}  // namespace vesk_history_text
