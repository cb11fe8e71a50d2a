#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// What the command line asks of one run of the app.
struct AppOptions {
    std::filesystem::path dataDir;  // empty: the platform's own
    bool headless = false;
    std::filesystem::path script;
    std::filesystem::path screenshot;
    int width = 540, height = 960;  // window, and the screenshot's pixels
    std::optional<std::uint32_t> seed;
    std::string liveScoreUrl;
    std::string storeUrl;
    std::string storeToken;  // from KARDEL_STORE_TOKEN, never from the command line; checked
    // From KARDEL_STORE_TOKEN_FILE: the token is read from it again before each upload.
    std::filesystem::path storeTokenFile;
    bool listRecords = false;
    bool printTable = false;  // the round-robin table as text
    bool traceInput = false;

    // Headless whenever there is no one to look at a window.
    bool RunsHeadless() const { return headless || !script.empty() || !screenshot.empty(); }
};

// Reads the command line into options. Returns an exit code when the run ends here: 0 after --help or
// --version (printed to out), 2 after a bad flag or value (the reason printed to err).
std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                   std::ostream& err);
