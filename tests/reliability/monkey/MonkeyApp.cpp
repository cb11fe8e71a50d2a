/*
 * Builds the whole app on a seeded null platform, runs its first frame, and takes it apart in
 * reverse order.
 */
#include "reliability/monkey/MonkeyApp.h"

#include "design/AppConfig.h"
#include "design/AppDesign.h"

MonkeyApp::MonkeyApp(const std::filesystem::path& dataDir, unsigned seed) : platform(dataDir) {
    platform.Seed(seed);
    AppConfig config;
    config.dataDir = dataDir;
    config.liveScoreUrl = "http://127.0.0.1:1";
    config.storeUrl = "http://127.0.0.1:1/db";
    scene = std::make_unique<engine::Scene>(platform);
    BuildAppDesign(*scene, config);
    driver = std::make_unique<engine::Driver>(*scene);
    driver->Frames(1);  // start-up, as the headless app does
    runner = std::make_unique<ScriptRunner>(*scene, platform, scriptOut, scriptErr);
}

// The scene hears of the quit while everything still exists, and goes last because the runner and
// driver were built on it.
MonkeyApp::~MonkeyApp() {
    scene->NotifyQuit();
    runner.reset();
    driver.reset();
    scene.reset();
}
