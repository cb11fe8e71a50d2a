#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "board_history/BoardSnapshot.h"

// The lines of the history panel that both boards share, in Czech. Rows are numbered 1 to 6 as the players
// count them (1 to 3 player 1's, 4 to 6 player 2's); a card is named by its base strength.
namespace history_text {

std::string RowNumber(int row);
// Czech counts: `one` for 1, `few` for 2 to 4, `many` otherwise ("1 karta", "3 karty", "5 karet").
std::string Count(std::size_t n, const char* one, const char* few, const char* many);

std::string NewCard(int row);                     // "Nová karta → řada 2"
std::string Card(std::int32_t base, int row);     // "Karta 7 → řada 2"
std::string Weather(int row, int mirroredRow);    // "Počasí na řadu 1 a 4"; mirroredRow -1: one row
std::string Edited(std::int32_t base, int row);   // "Karta 7 upravena (řada 2)"
std::string Deleted(std::int32_t base, int row);  // "Karta 7 smazána z řady 2"
std::string RoundStart();
// A change seen only by its result: the first effect (named by `effectRemoved`) or card that is missing.
std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after,
                       std::string (*effectRemoved)(std::int32_t kind,
                                                    int row));  // the point before the round's first change

}  // namespace history_text
