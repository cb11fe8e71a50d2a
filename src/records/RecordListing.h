#pragma once

#include <filesystem>
#include <ostream>

// Prints the stored match records of the data folder, newest first, one line each. Returns the exit code.
int ListStoredRecords(const std::filesystem::path& dataDir, std::ostream& out);
