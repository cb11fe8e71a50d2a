#pragma once

#include <filesystem>
#include <ostream>

// Prints the stored match records of the data folder, newest first, one line each, reading without changing
// anything. Returns the exit code: 1 when the folder is missing or the records cannot be read whole.
int ListStoredRecords(const std::filesystem::path& dataDir, std::ostream& out);
