// The round's history of the variant board: one snapshot and one restore of a full board (48 cards, eight
// effects), the memory that 200 steps of such a board hold, and the size and write time of the saved file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HeapCounter.h"
#include "VeskBenchBoard.h"
#include "board_history/BoardHistory.h"
#include "board_variant/history/VeskBoardSnapshot.h"
#include "board_variant/history/VeskSaveFile.h"
#include "common/AtomicFile.h"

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

// 200 steps, each one card changed on the full board: the heap they hold.
void BM_VeskHistory200Steps(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    const BoardSnapshot full = vesk_snapshot::Take(*board.manager);
    long long held = 0;
    std::size_t fileBytes = 0;
    for (auto _ : state) {
        const long long before = heap_counter::liveBytes.load();
        {
            BoardHistory h;
            h.Reset(full);
            for (int i = 1; i <= 200; ++i) {
                BoardSnapshot s = full;
                s.rows[static_cast<std::size_t>(i % 6)][0].values[0] = i;
                h.Record("Karta " + std::to_string(i) + " upravena (řada 1)", std::move(s));
            }
            held = heap_counter::liveBytes.load() - before;
            SavedVeskState saved;
            saved.steps = h.Steps();
            saved.cursor = h.Cursor();
            fileBytes = ToJson(saved).size();
        }
    }
    state.counters["heap_bytes"] = static_cast<double>(held);
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
}
BENCHMARK(BM_VeskHistory200Steps)->Unit(benchmark::kMillisecond);

// The save after a change when the round already has 200 steps: the text and the atomic write with its
// two flushes to the disk (in the system's temporary folder).
void BM_VeskSave200Steps(benchmark::State& state) {
    VeskBenchBoard board(kCardsPerRow, true);
    const BoardSnapshot full = vesk_snapshot::Take(*board.manager);
    SavedVeskState saved;
    saved.steps.assign(201, BoardHistory::Step{"Karta 7 → řada 1", full});
    saved.cursor = 200;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "kardel-bench-vesk-board.json";
    for (auto _ : state) {
        std::string error = WriteFileAtomically(file, ToJson(saved));
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_VeskSave200Steps)->Unit(benchmark::kMillisecond);

}  // namespace
