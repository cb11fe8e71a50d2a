// The round's history of the classic board: one snapshot and one restore of a full board (48 cards with their
// flags, weather on a row pair, two horns), the memory that 200 steps of such a board hold, and the size and
// write time of the saved file.
#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "HistoryBench.h"
#include "KardelBenchBoard.h"
#include "board_classic/history/KardelBoardSnapshot.h"
#include "board_classic/history/KardelSaveFile.h"

namespace {

void BM_KardelSnapshot(benchmark::State& state) {
    KardelBenchBoard board;
    for (auto _ : state) {
        BoardSnapshot s = kardel_snapshot::Take(*board.manager);
        benchmark::DoNotOptimize(s);
    }
    state.counters["cards"] = static_cast<double>(kardel_snapshot::Take(*board.manager).CardCount());
}
BENCHMARK(BM_KardelSnapshot)->Unit(benchmark::kMicrosecond);

// A restore is the layout and the full recount with its labels. Undo and redo alternate between the full
// board and the board one change away (a card deleted): the cards on the board are reused, one is built or
// removed, the four effects are laid anew.
void BM_KardelRestore(benchmark::State& state) {
    KardelBenchBoard board;
    const BoardSnapshot full = kardel_snapshot::Take(*board.manager);
    BoardSnapshot oneLess = full;
    oneLess.rows[2].erase(oneLess.rows[2].begin() + 3);
    bool toFull = false;
    for (auto _ : state) {
        kardel_snapshot::LayOut(*board.manager, toFull ? full : oneLess);
        board.manager->updateCardsPoints();
        toFull = !toFull;
    }
    kardel_snapshot::LayOut(*board.manager, full);
    if (!(kardel_snapshot::Take(*board.manager) == full)) state.SkipWithError("the restore is not exact");
}
BENCHMARK(BM_KardelRestore)->Unit(benchmark::kMicrosecond);

// The worst case, as at a start after a restart: all 48 cards and the effects built from their templates
// (every other iteration empties the board again, which is timed too).
void BM_KardelRestoreFromEmpty(benchmark::State& state) {
    KardelBenchBoard board;
    const BoardSnapshot full = kardel_snapshot::Take(*board.manager);
    bool toFull = false;
    for (auto _ : state) {
        kardel_snapshot::LayOut(*board.manager, toFull ? full : BoardSnapshot{});
        board.manager->updateCardsPoints();
        toFull = !toFull;
    }
}
BENCHMARK(BM_KardelRestoreFromEmpty)->Unit(benchmark::kMicrosecond);

// 200 steps, each one card changed on the full board: the heap they hold, and the saved file's size.
void BM_KardelHistory200Steps(benchmark::State& state) {
    KardelBenchBoard board;
    history_bench::Hold200Steps<SavedKardelState>(state, kardel_snapshot::Take(*board.manager));
}
BENCHMARK(BM_KardelHistory200Steps)->Unit(benchmark::kMillisecond);

// The save after a change when the round already has 200 steps.
void BM_KardelSave200Steps(benchmark::State& state) {
    KardelBenchBoard board;
    history_bench::Save200Steps<SavedKardelState>(state, kardel_snapshot::Take(*board.manager),
                                                  "kardel-bench-kardel-board.json");
}
BENCHMARK(BM_KardelSave200Steps)->Unit(benchmark::kMillisecond);

}  // namespace
