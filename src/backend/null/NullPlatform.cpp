/*
 * Stands in for a real platform by keeping log lines and opened addresses in memory, in order of
 * arrival, for HasLog and CountLog or a direct look at the lists.
 */
#include "backend/null/NullPlatform.h"

#include <algorithm>
#include <iostream>

namespace backend {

// Only the path is chosen; the folder itself is not created here.
NullPlatform::NullPlatform(std::filesystem::path dir) : dataDir(std::move(dir)) {
    if (dataDir.empty()) dataDir = std::filesystem::temp_directory_path() / "kardel-null";
}

void NullPlatform::Log(engine::LogLevel level, std::string_view message) {
    log.push_back({level, std::string(message)});
    if (echoLog) {
        const char* prefix = level == engine::LogLevel::Error     ? "error: "
                             : level == engine::LogLevel::Warning ? "warning: "
                                                                  : "";
        std::cerr << prefix << message << '\n';
    }
}

bool NullPlatform::OpenUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return true;
}

bool NullPlatform::HasLog(std::string_view text) const {
    return CountLog(text) > 0;
}

// Counts messages equal to the whole text, whatever their level; a part of a message does not
// count.
size_t NullPlatform::CountLog(std::string_view text) const {
    return static_cast<size_t>(
        std::count_if(log.begin(), log.end(), [&](auto& l) { return l.message == text; }));
}

}  // namespace backend
