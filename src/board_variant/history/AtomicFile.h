#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files that must survive a crash at any moment: written beside the target, flushed to the disk, renamed
// over it, and the folder flushed too, so the name always points at a whole old or a whole new file.
namespace atomic_file {

// Empty on success, else why not (in English, for the log). The target is untouched on failure.
std::string Write(const std::filesystem::path& file, std::string_view text);
// Moves an unreadable file out of the way under a name of its own ("NAME-damaged-20261223-221500.EXT"),
// never over another file. The new path, or none (with `error` set) when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& error);

}  // namespace atomic_file
