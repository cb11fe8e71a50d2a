/*
 * Builds the app from a given configuration, with a hook before the first frame, and shuts it down
 * in reverse order.
 */
#include "reliability/support/FullApp.h"

#include "design/AppDesign.h"

FullApp::FullApp(const AppConfig& config, unsigned seed,
                 const std::function<void(engine::Object& root)>& beforeStart)
    : platform(config.dataDir) {
    // Comes before the design is built, so random draws made while building or starting repeat
    // too.
    platform.Seed(seed);
    scene = std::make_unique<engine::Scene>(platform);
    BuildAppDesign(*scene, config);
    if (beforeStart) beforeStart(scene->root());
    driver = std::make_unique<engine::Driver>(*scene);
    driver->Frames(1);  // start-up, as the headless app does
    runner = std::make_unique<ScriptRunner>(*scene, platform, scriptOut, scriptErr);
}

FullApp::~FullApp() {
    // The scene must still be whole here; afterwards its users go before it does.
    scene->NotifyQuit();
    runner.reset();
    driver.reset();
    scene.reset();
}

AppConfig ClosedServicesConfig(const std::filesystem::path& dataDir) {
    AppConfig config;
    config.dataDir = dataDir;
    config.liveScoreUrl = "http://127.0.0.1:1";
    config.storeUrl = "http://127.0.0.1:1/db";
    return config;
}
