// The round's history of the classic board: one snapshot and one restore of a full board (48 cards with their
// flags, weather on a row pair, two horns), the memory that 200 steps of such a board hold, and the size and
// write time of the saved file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HeapCounter.h"
#include "KardelBenchBoard.h"
#include "board_classic/history/KardelBoardSnapshot.h"
#include "board_classic/history/KardelSaveFile.h"
#include "board_history/BoardHistory.h"
#include "common/AtomicFile.h"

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
    const BoardSnapshot full = kardel_snapshot::Take(*board.manager);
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
            SavedKardelState saved;
            saved.steps = h.Steps();
            saved.cursor = h.Cursor();
            fileBytes = ToJson(saved).size();
        }
    }
    state.counters["heap_bytes"] = static_cast<double>(held);
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
}
BENCHMARK(BM_KardelHistory200Steps)->Unit(benchmark::kMillisecond);

// The save after a change when the round already has 200 steps: the text and the atomic write with its two
// flushes to the disk (in the system's temporary folder).
void BM_KardelSave200Steps(benchmark::State& state) {
    KardelBenchBoard board;
    const BoardSnapshot full = kardel_snapshot::Take(*board.manager);
    SavedKardelState saved;
    saved.steps.assign(201, BoardHistory::Step{"Karta 7 → řada 1", full});
    saved.cursor = 200;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "kardel-bench-kardel-board.json";
    for (auto _ : state) {
        std::string error = WriteFileAtomically(file, ToJson(saved));
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_KardelSave200Steps)->Unit(benchmark::kMillisecond);

}  // namespace
