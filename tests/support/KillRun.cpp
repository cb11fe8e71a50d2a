/*
 * Reads a kill test's options from the command line and searches a directory for a file by part of
 * its name.
 */
#include "support/KillRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

KillRunOptions ParseKillRunOptions(int argc, char** argv) {
    KillRunOptions options;
    options.seed = std::random_device{}();
    // Arguments are read in pairs, so a last option without a value is ignored and keeps its
    // default.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--kills") == 0) options.kills = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    std::printf("kills %d, seed %u\n", options.kills, options.seed);
    // Flushed at once, so the seed is visible even if the run dies abruptly.
    std::fflush(stdout);
    return options;
}

bool HasFileNamed(const std::filesystem::path& dir, std::string_view part) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(part) != std::string::npos) return true;
    return false;
}
