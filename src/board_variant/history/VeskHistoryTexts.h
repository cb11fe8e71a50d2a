#pragma once

#include <cstdint>
#include <string>

#include "board_variant/history/BoardSnapshot.h"

// The lines of the variant board's history panel, in Czech. Rows are numbered 1 to 6 as the players count
// them (1 to 3 player 1's, 4 to 6 player 2's); a card is named by its base strength.
namespace vesk_history_text {

std::string NewCard(int row);                            // "Nová karta → řada 2"
std::string Card(std::int32_t base, int row);            // "Karta 7 → řada 2"
std::string Weather(int row, int mirroredRow);           // "Počasí na řadu 1 a 4"; mirroredRow -1: one row
std::string Effect(std::int32_t kind, int row);          // "Ležák → řada 2"
std::string Scorch(std::size_t cards);                   // "Sežehnutí: 2 karty"
std::string RowScorch(int row, std::size_t cards);       // "Sežehnutí řady 3: 1 karta"
std::string Clearing(int row, std::size_t effects);      // "Dwimeritka na řadu 2: 3 efekty"
std::string Edited(std::int32_t base, int row);          // "Karta 7 upravena (řada 2)"
std::string Deleted(std::int32_t base, int row);         // "Karta 7 smazána z řady 2"
std::string Duplicated(std::int32_t base, int row);      // "Karta 7 zduplikována → řada 2"
std::string Moved(std::int32_t base, int from, int to);  // "Karta 7: řada 2 → řada 5"
std::string EffectRemoved(std::int32_t kind, int row);   // "Ležák pryč z řady 2"
std::string RoundStart();                                // the point before the round's first change

// A change seen only by its result: the first effect or card that is missing.
std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after);

}  // namespace vesk_history_text
