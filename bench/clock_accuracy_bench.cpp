// Chess clock accuracy: ten minutes of one player's time, against the exact remaining time summed in double
// from the same frame durations. The clock keeps its times in 32-bit floats, so the figure that matters is
// the counter `error_s` (seconds apart at the end), not the run time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>

#include "backend/null/NullPlatform.h"
#include "engine/Scene.h"
#include "match_aids/TimerManager.h"

namespace {

constexpr double kStart = 20 * 60;  // a full match's time per player
constexpr double kRun = 10 * 60;

struct Result {
    double error = 0, maxError = 0;
    long frames = 0;
};

// The length of the next frame, from the scene as it stands.
using NextFrame = std::function<double(const engine::Scene&, std::mt19937&)>;

Result Simulate(std::uint32_t seed, const NextFrame& next) {
    backend::NullPlatform platform;
    engine::Scene scene(platform);
    auto& clock = scene.root().CreateChild("ChessClock").AddComponent<TimerManager>();
    scene.Advance(0);
    clock.NewGame(static_cast<float>(kStart));
    clock.StartClock();
    scene.Advance(0);  // the frame that the start asks for

    std::mt19937 random(seed);
    Result r;
    double exact = kStart, elapsed = 0;
    while (elapsed < kRun) {
        double dt = next(scene, random);
        scene.Advance(dt);
        elapsed += dt;
        exact -= dt;
        ++r.frames;
        r.maxError = std::fmax(r.maxError, std::fabs(exact - clock.Player1Time()));
    }
    r.error = std::fabs(exact - clock.Player1Time());
    return r;
}

void Report(benchmark::State& state, const NextFrame& next) {
    std::uint32_t seed = 1;
    Result worst;
    double sum = 0;
    int runs = 0;
    for (auto _ : state) {
        Result r = Simulate(seed++, next);
        benchmark::DoNotOptimize(r);
        sum += r.error;
        ++runs;
        if (r.error > worst.error) worst.error = r.error;
        if (r.maxError > worst.maxError) worst.maxError = r.maxError;
        worst.frames = r.frames;
    }
    state.counters["error_s"] = worst.error;  // worst final difference over the runs
    state.counters["mean_error_s"] = sum / runs;
    state.counters["max_error_s"] = worst.maxError;  // worst difference at any frame
    state.counters["frames_per_minute"] = static_cast<double>(worst.frames) / (kRun / 60);
}

// Frames of uneven length, 5 to 50 ms, as a busy desktop gives them.
void BM_ClockAfterTenMinutes(benchmark::State& state) {
    Report(state, [](const engine::Scene&, std::mt19937& random) {
        return std::uniform_real_distribution<double>(0.005, 0.050)(random);
    });
}
BENCHMARK(BM_ClockAfterTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(20);

// As the desktop loop runs them: no frame until the clock's next wake-up, which comes 0 to 3 ms late (a
// timer's lateness). About 60 frames a minute: one per shown second.
void BM_ClockAfterTenMinutesAsleepBetweenSeconds(benchmark::State& state) {
    Report(state, [](const engine::Scene& scene, std::mt19937& random) {
        auto wake = scene.NextWakeTime();
        double late = std::uniform_real_distribution<double>(0, 0.003)(random);
        return (wake ? *wake - scene.clock().time() : 1.0 / 60) + late;
    });
}
BENCHMARK(BM_ClockAfterTenMinutesAsleepBetweenSeconds)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
