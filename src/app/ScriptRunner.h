#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Automation.h"

namespace engine {
class Scene;
}
namespace backend {
class NullPlatform;
}

// Runs a script of gestures and checks against a headless scene, one command a line (the language is in
// docs/script-language.md). The first failed command is reported as "FILE:LINE: command — what was found".
class ScriptRunner {
  public:
    ScriptRunner(engine::Scene& scene, backend::NullPlatform& platform, std::ostream& out, std::ostream& err);

    // Exit codes: 0 when every command passed, 1 at the first failure (or when the file cannot be read).
    int RunFile(const std::filesystem::path& file);
    int Run(std::string_view text, const std::string& fileName);

    // Runs one line; empty on success, else what was found instead.
    std::string Execute(std::string_view line);

    int screenshotWidth = 540, screenshotHeight = 960;

  private:
    std::string Expect(std::string_view rest);
    std::string Wait(double seconds);

    engine::Scene& scene_;
    backend::NullPlatform& platform_;
    engine::Driver driver_;
    std::ostream& out_;
    std::ostream& err_;
};

// Splits on spaces; "double quotes" keep spaces, with \" and \\ inside.
std::vector<std::string> SplitScriptArgs(std::string_view text);
// The text as written, or the content of one quoted string.
std::string UnquoteScriptText(std::string_view text);
