// Chess clock accuracy: ten minutes of one player's time running in frames of uneven length (5 to 50 ms,
// as a busy desktop gives them), against the exact remaining time summed in double from the same frame
// durations. The clock keeps its times in 32-bit floats, so the figure that matters is the counter
// `error_s` (seconds apart at the end), not the run time.
#include <benchmark/benchmark.h>

#include <cmath>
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

Result Simulate(std::uint32_t seed) {
    backend::NullPlatform platform;
    engine::Scene scene(platform);
    auto& clock = scene.root().CreateChild("ChessClock").AddComponent<TimerManager>();
    scene.Advance(0);
    clock.NewGame(static_cast<float>(kStart));
    clock.StartClock();

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> frame(0.005, 0.050);
    Result r;
    double exact = kStart, elapsed = 0;
    while (elapsed < kRun) {
        double dt = frame(random);
        scene.Advance(dt);
        elapsed += dt;
        exact -= dt;
        ++r.frames;
        r.maxError = std::fmax(r.maxError, std::fabs(exact - clock.Player1Time()));
    }
    r.error = std::fabs(exact - clock.Player1Time());
    return r;
}

void BM_ClockAfterTenMinutes(benchmark::State& state) {
    std::uint32_t seed = 1;
    Result worst;
    double sum = 0;
    int runs = 0;
    for (auto _ : state) {
        Result r = Simulate(seed++);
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
    state.counters["frames"] = static_cast<double>(worst.frames);
}
BENCHMARK(BM_ClockAfterTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same ten minutes as the desktop loop runs them: no frame until the clock's next wake-up, which comes
// 0 to 3 ms late (a timer's lateness). Counters: frames per minute (about 60: one per shown second) and
// how far the time is off at the end.
void BM_ClockAfterTenMinutesAsleepBetweenSeconds(benchmark::State& state) {
    std::uint32_t seed = 1;
    double worst = 0;
    long frames = 0;
    for (auto _ : state) {
        backend::NullPlatform platform;
        engine::Scene scene(platform);
        auto& clock = scene.root().CreateChild("ChessClock").AddComponent<TimerManager>();
        scene.Advance(0);
        clock.NewGame(static_cast<float>(kStart));
        clock.StartClock();
        scene.Advance(0);  // the frame that the start asks for
        std::mt19937 random(seed++);
        std::uniform_real_distribution<double> late(0, 0.003);
        double exact = kStart, elapsed = 0;
        frames = 0;
        while (elapsed < kRun) {
            auto wake = scene.NextWakeTime();
            double dt = (wake ? *wake - scene.clock().time() : 1.0 / 60) + late(random);
            scene.Advance(dt);
            elapsed += dt;
            exact -= dt;
            ++frames;
        }
        worst = std::fmax(worst, std::fabs(exact - clock.Player1Time()));
    }
    state.counters["error_s"] = worst;
    state.counters["frames_per_minute"] = static_cast<double>(frames) / (kRun / 60);
}
BENCHMARK(BM_ClockAfterTenMinutesAsleepBetweenSeconds)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
