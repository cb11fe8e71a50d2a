// One full recount of the variant board with the view refresh of every card and the labels (the live-score
// post is measured with the client). Headless, on the real page built from the real templates.
#include <benchmark/benchmark.h>

#include "VeskBenchBoard.h"

namespace {

void BM_VeskRecount(benchmark::State& state) {
    VeskBenchBoard board(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        board.score->recountBoard();
        benchmark::DoNotOptimize(board.score->player1.sum);
    }
    state.counters["cards"] = static_cast<double>(6 * state.range(0));
}
BENCHMARK(BM_VeskRecount)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
