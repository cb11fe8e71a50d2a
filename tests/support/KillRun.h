#pragma once

#include <filesystem>
#include <string_view>

// The options of a kill test: `--kills N` (default 40) and `--seed S` (default random), printed at start so
// that a failing run can be repeated.
struct KillRunOptions {
    int kills = 40;
    unsigned seed = 0;
};
KillRunOptions ParseKillRunOptions(int argc, char** argv);

// Whether some file in dir has `part` in its name (a file kept aside as damaged).
bool HasFileNamed(const std::filesystem::path& dir, std::string_view part);
