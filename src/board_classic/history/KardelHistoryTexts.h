#pragma once

#include <cstddef>
#include <string>

#include "board_classic/KardelManager.h"
#include "board_history/BoardSnapshot.h"

// The classic board's own lines of the history panel, in Czech (the shared ones are history_text's).
namespace kardel_history_text {

std::string Horn(int row);                                       // "Roh → řada 2"
std::string ClearWeather(std::size_t removed);                   // "Jasno: 2 efekty"
std::string EffectRemoved(KardelManager::toDrop kind, int row);  // "Roh pryč z řady 2"
std::string NewGame();                                           // "Nová hra"
// A change seen only by its result: the first effect or card that is missing.
std::string Difference(const BoardSnapshot& before, const BoardSnapshot& after);

}  // namespace kardel_history_text
