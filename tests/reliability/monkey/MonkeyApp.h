#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "backend/null/NullPlatform.h"
#include "engine/Automation.h"
#include "engine/Scene.h"

// The whole app design on the null platform, as the headless app builds it, in a data folder of its own.
// The services point at a closed loopback port, so that every request fails at once and nothing leaves the
// machine.
class MonkeyApp {
  public:
    MonkeyApp(const std::filesystem::path& dataDir, unsigned seed);
    ~MonkeyApp();

    backend::NullPlatform platform;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Driver> driver;
    // Runs script lines exactly as `kardel --headless --script` does.
    std::ostringstream scriptOut, scriptErr;
    std::unique_ptr<ScriptRunner> runner;
};
