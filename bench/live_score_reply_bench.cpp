// What a live-score service that answers a post with 200 MB costs the main thread: each iteration is one
// post, its frames run back to back until its log line is written. Counters: the longest single frame and the
// frames one answer took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "backend/null/NullPlatform.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "support/LocalHttpServer.h"

namespace {

void BM_HugeAnswerFrames(benchmark::State& state) {
    LocalHttpServer server;
    server.RespondLarge("/api/kardelka/score", 200, 200ull << 20);
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    auto& api = scene.root().CreateChild("BRAXO_API").AddComponent<BRAXO_API>();
    api.SetServiceUrl(server.url());
    scene.Advance(1.0 / 60);

    double longest = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const size_t logged = platform.log.size();
        api.PostScore(1, 2);
        while (platform.log.size() == logged) {
            auto start = std::chrono::steady_clock::now();
            scene.Advance(1.0 / 60);
            std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
            ++frames;
        }
    }
    if (platform.log.back().message.find("[response cut: ") == std::string::npos)
        state.SkipWithError("the answer was not cut");
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_per_answer"] =
        static_cast<double>(frames) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_HugeAnswerFrames)->Unit(benchmark::kMillisecond);

}  // namespace
