#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tournament/TurnajSave.h"

// The round-robin table's file in a data folder.
std::filesystem::path TurnajSavePath(const std::filesystem::path& dataDir);

struct TurnajLoad {
    enum class Outcome {
        Missing,     // no file: an empty start
        Loaded,      // players holds the table
        KeptAside,   // damaged: renamed to keptAs, an empty start
        Unreadable,  // there but not readable, or damaged and not movable: it must not be written over
    };
    Outcome outcome = Outcome::Missing;
    std::vector<TurnajPlayer> players;
    std::string error;  // what is wrong with the file (KeptAside, Unreadable)
    std::filesystem::path keptAs;
};

// Reads the table. With keepDamagedAside a damaged file is renamed with a timestamp beside it, so that
// the next save starts a new file instead of writing over the only copy of what was in it.
TurnajLoad LoadTurnajTable(const std::filesystem::path& dataDir, bool keepDamagedAside);
