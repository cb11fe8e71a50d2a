#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "backend/null/NullPlatform.h"
#include "common/AppConfig.h"
#include "engine/Automation.h"
#include "engine/Scene.h"

// The whole app design on the null platform, as the headless app builds it. `beforeStart` runs after the
// design is built and before the first frame (when controllers read their settings).
class FullApp {
  public:
    FullApp(const AppConfig& config, unsigned seed,
            const std::function<void(engine::Object& root)>& beforeStart = {});
    ~FullApp();

    backend::NullPlatform platform;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Driver> driver;
    // Runs script lines exactly as `kardel --headless --script` does.
    std::ostringstream scriptOut, scriptErr;
    std::unique_ptr<ScriptRunner> runner;
};

// The monkey's services: a closed loopback port, so that every request fails at once and nothing leaves the
// machine.
AppConfig ClosedServicesConfig(const std::filesystem::path& dataDir);
