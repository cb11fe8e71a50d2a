#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "tournament/TurnajSave.h"

// The cross table as plain text: one line per player with his number, name, total and his result against
// each player by number ("x" against himself, empty for a pair not entered).
void PrintTurnajTable(const std::vector<TurnajPlayer>& players, std::ostream& out);

// Prints the table kept in the data folder and returns the exit code: 0, or 1 when the file is damaged
// or cannot be read (reported on err, the file left as it is).
int PrintTurnajTableFile(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);
