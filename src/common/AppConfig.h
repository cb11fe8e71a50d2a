#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the command line and the build decide about a run of the app.
struct AppConfig {
    std::filesystem::path dataDir;  // where files that outlive a run are kept
    std::string liveScoreUrl;       // empty: the design's default service
    std::string storeUrl;           // empty: the embedded document store only
    std::string storeToken;         // access token of the cloud store; never logged or shown
    // When set, the store's access token is read from this file before each upload.
    std::filesystem::path storeTokenFile;
    bool testBuild = KARDEL_TEST_BUILD;
    std::vector<std::string> startupNotices;  // problems found before the design was built, for the player
};
