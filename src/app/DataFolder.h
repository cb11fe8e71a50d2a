#pragma once

#include <filesystem>
#include <string>

// Makes a data folder (and its parents) when missing. Empty when it is a folder now, else why not.
std::string MakeDataFolder(const std::filesystem::path& dir);

// The window's data folder and what is wrong with it. A window opens whatever this finds: the score
// keeping needs no files, and the player is told at once what will not be kept.
struct WindowDataFolder {
    std::filesystem::path path;  // empty: none at all, not even a temporary one (the run cannot start)
    std::string error;           // for the log, in English; empty when the folder is fine
    std::string notice;          // the same for the player, shown on the home page
};

// `given` is --data-dir; without it the user's data folder, and without that (no HOME, or one that
// cannot be written) a private folder under the system's temporary folder, for this run's files.
WindowDataFolder ChooseWindowDataFolder(const std::filesystem::path& given);
