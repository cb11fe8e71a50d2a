// One full recount of the classic board (6 rows x 8 cards with flags, weather and horn effects) with the
// view refresh of every card and the eight labels. Headless, on the real page built from the real templates.
#include <benchmark/benchmark.h>

#include "KardelBenchBoard.h"

namespace {

void BM_KardelRecount(benchmark::State& state) {
    KardelBenchBoard board;
    for (auto _ : state) {
        board.manager->updateCardsPoints();
        benchmark::DoNotOptimize(board.manager->player1.sum);
    }
    state.counters["cards"] = 48;
}
BENCHMARK(BM_KardelRecount)->Unit(benchmark::kMicrosecond);

}  // namespace
