// The round's history of the variant board: one snapshot and one restore of a full board (48 cards, eight
// effects), the memory that 200 steps of such a board hold, and the size and write time of the saved file.
#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "HistoryBench.h"
#include "VeskBenchBoard.h"
#include "board_variant/history/VeskBoardSnapshot.h"
#include "board_variant/history/VeskSaveFile.h"

namespace {

constexpr int kCardsPerRow = 8;  // 48 cards

void BM_VeskSnapshot(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    for (auto _ : state) {
        BoardSnapshot s = vesk_snapshot::Take(*board.manager);
        benchmark::DoNotOptimize(s);
    }
    state.counters["cards"] = static_cast<double>(vesk_snapshot::Take(*board.manager).CardCount());
}
BENCHMARK(BM_VeskSnapshot)->Unit(benchmark::kMicrosecond);

// A restore is the layout and the full recount with its labels (the live-score post that follows is handed
// to the network layer and not waited for, so it is left out here). Undo and redo alternate between the full
// board and the board one change away (a card deleted, its neighbours' records moved up): objects on the
// board are reused, one is built or removed.
void BM_VeskRestore(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    const BoardSnapshot full = vesk_snapshot::Take(*board.manager);
    BoardSnapshot oneLess = full;
    oneLess.rows[2].erase(oneLess.rows[2].begin() + 3);
    bool toFull = false;
    for (auto _ : state) {
        vesk_snapshot::LayOut(*board.manager, toFull ? full : oneLess);
        board.score->recountBoard();
        toFull = !toFull;
    }
    vesk_snapshot::LayOut(*board.manager, full);
    if (!(vesk_snapshot::Take(*board.manager) == full)) state.SkipWithError("the restore is not exact");
}
BENCHMARK(BM_VeskRestore)->Unit(benchmark::kMicrosecond);

// The worst case, as at a start after a restart: all 48 cards and 8 effects built from their templates
// (every other iteration empties the board again, which is timed too).
void BM_VeskRestoreFromEmpty(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    const BoardSnapshot full = vesk_snapshot::Take(*board.manager);
    bool toFull = false;
    for (auto _ : state) {
        vesk_snapshot::LayOut(*board.manager, toFull ? full : BoardSnapshot{});
        board.score->recountBoard();
        toFull = !toFull;
    }
}
BENCHMARK(BM_VeskRestoreFromEmpty)->Unit(benchmark::kMicrosecond);

// 200 steps, each one card changed on the full board: the heap they hold, and the saved file's size.
void BM_VeskHistory200Steps(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    history_bench::Hold200Steps<SavedVeskState>(state, vesk_snapshot::Take(*board.manager));
}
BENCHMARK(BM_VeskHistory200Steps)->Unit(benchmark::kMillisecond);

// The save after a change when the round already has 200 steps.
void BM_VeskSave200Steps(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    history_bench::Save200Steps<SavedVeskState>(state, vesk_snapshot::Take(*board.manager),
                                                "kardel-bench-vesk-board.json");
}
BENCHMARK(BM_VeskSave200Steps)->Unit(benchmark::kMillisecond);

}  // namespace
