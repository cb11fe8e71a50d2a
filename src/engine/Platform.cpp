/*
 * Random numbers and whole-file access shared by all backends. File failures come back as an empty
 * optional or false.
 */
#include "engine/Platform.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

// An empty range gives minInclusive. The distribution includes both ends, hence the -1: (0, 6)
// yields 0 to 5.
int Platform::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(random_);
}

std::optional<std::string> Platform::ReadText(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool Platform::WriteText(const std::filesystem::path& path, std::string_view text) const {
    // Write beside the target and rename over it, so a crash never leaves half a file.
    std::error_code ec;
    // An error here is not checked, as opening the file below then fails.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered data may fail only when flushed, so the check comes after. The block closes the
        // file before the rename.
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool Platform::FileExists(const std::filesystem::path& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
