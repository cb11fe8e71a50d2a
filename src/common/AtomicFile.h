#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Replaces the file with text so that a crash or a power loss at any moment leaves either the old file or
// the new one: the text goes to a temporary file in the same folder, which is synced, renamed over the
// file, and the folder synced. Returns an empty text on success, else why it failed; on failure the old
// file is untouched and the temporary file removed.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Renames the file to a name beside it that nothing else uses, so that it is kept but no longer read;
// returns the new path, or an empty one (with the reason in error) when it cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path, const std::string& suffix,
                                std::string& error);

// ".damaged-20261223-221500": the suffix of a file kept aside now, the moment in UTC.
std::string DamagedSuffixNow();
