// Building the whole app design and laying out its first frame, as start-up does before the first draw, and
// how many objects the design makes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backend/null/NullPlatform.h"
#include "design/AppDesign.h"
#include "engine/Automation.h"
#include "engine/Scene.h"

namespace {

void BM_BuildAppDesign(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "kardel-design-build-bench";
    size_t objects = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        backend::NullPlatform platform(dataDir);
        engine::Scene scene(platform);
        AppConfig config;
        config.dataDir = dataDir;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(scene, config);
        engine::Driver(scene).Frames(1);
        objects = 0;
        scene.root().Visit([&](engine::Object&) { ++objects; });
    }
    state.counters["objects"] = static_cast<double>(objects);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_BuildAppDesign)->Unit(benchmark::kMillisecond);

}  // namespace
