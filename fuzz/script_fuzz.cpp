// The headless script language on any text, run against a small screen (two buttons, a text field): the
// runner never crashes, and a failed line is reported as FILE:LINE with the report cut short.
//
// Two commands are changed before running, as they reach outside the process: `screenshot` would write
// wherever the input says, and `wait` sleeps in real time; `wait` runs as `advance`, `screenshot` is left
// out.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "backend/null/NullPlatform.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextInput.h"

namespace backend {
// The runner's screenshot command, which the input never reaches (see above).
std::string SaveScreenshot(const engine::Object&, engine::Vec2, int, int, const std::filesystem::path&) {
    return "no screenshots in the fuzzer";
}
}  // namespace backend

namespace {

// Game time is cheap but not free: past a few long steps an input only measures the frame loop.
bool TakesTime(std::string_view word) {
    for (std::string_view c : {"advance", "frames", "hold", "wait"})
        if (word.rfind(c, 0) == 0) return true;
    return false;
}

std::string Sanitised(std::string_view text) {
    std::string out;
    int timed = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        size_t start = line.find_first_not_of(" \t\r");
        std::string_view word = start == std::string_view::npos ? std::string_view{} : line.substr(start);
        if (word.rfind("screenshot", 0) == 0 || (TakesTime(word) && ++timed > 3)) {
            out += '\n';  // keeps the line numbers
            continue;
        }
        if (word.rfind("wait", 0) == 0)
            out.append(line.substr(0, start)).append("advance").append(word.substr(4));
        else
            out.append(line);
        out += '\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // a line costs a frame or more; longer inputs only repeat
    std::string text = Sanitised({reinterpret_cast<const char*>(data), size});
    backend::NullPlatform platform;
    engine::Scene scene(platform);
    engine::Object& panel = scene.root().CreateChild("Panel");
    panel.Stretch();
    for (const char* name : {"Ok", "Ok", "Cancel"}) {
        engine::Object& b = panel.CreateChild(name);
        b.SetSize({200, 120});
        b.AddComponent<engine::Image>(engine::Color{0.2f, 0.4f, 0.6f, 1});
        b.AddComponent<engine::Button>().onClick = [&platform] { platform.LogInfo("clicked"); };
        b.AddComponent<engine::Text>("Ok");
    }
    engine::Object& field = panel.CreateChild("Name");
    field.SetSize({400, 120});
    field.SetLocalPosition({0, 300, 0});
    field.AddComponent<engine::Image>(engine::Color{1, 1, 1, 1});
    field.AddComponent<engine::TextInput>();
    std::ostringstream out, err;
    ScriptRunner runner(scene, platform, out, err);
    int rc = runner.Run(text, "fuzz.kscript");
    if (rc != 0 && rc != 1) std::abort();
    const std::string report = err.str();
    if (rc == 1 && report.rfind("fuzz.kscript:", 0) != 0) std::abort();
    // The command and what was found are cut to 200 bytes each, with a short note of the rest.
    if (report.size() > 600) std::abort();
    return 0;
}
