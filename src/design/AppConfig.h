#pragma once

#include <filesystem>
#include <string>

// What the command line and the build decide about a run of the app.
struct AppConfig {
    std::filesystem::path dataDir;  // where files that outlive a run are kept
    std::string liveScoreUrl;       // empty: the design's default service
    std::string storeUrl;           // empty: the embedded document store only
    std::string storeToken;         // access token of the cloud store; never logged or shown
    std::filesystem::path storeTokenFile;  // when set, the token is read from it before each upload
    bool testBuild = KARDEL_TEST_BUILD;
};
