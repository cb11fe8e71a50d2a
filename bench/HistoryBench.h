#pragma once

// The parts of the history benchmarks that do not depend on the board: 200 steps of a full board (the heap
// they hold and the saved file's size) and the save after a change with 200 steps behind it. `Saved` is a
// board's restart-file state (steps, cursor, and a ToJson of its own).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "HeapCounter.h"
#include "board_history/BoardHistory.h"
#include "common/AtomicFile.h"

namespace history_bench {

// 200 steps, each one card changed on `full`.
template <typename Saved>
void Hold200Steps(benchmark::State& state, const BoardSnapshot& full) {
    long long held = 0;
    std::size_t fileBytes = 0;
    for (auto _ : state) {
        const long long before = heap_counter::liveBytes.load();
        BoardHistory h;
        h.Reset(full);
        for (int i = 1; i <= 200; ++i) {
            BoardSnapshot s = full;
            s.rows[static_cast<std::size_t>(i % 6)][0].values[0] = i;
            h.Record("Karta " + std::to_string(i) + " upravena (řada 1)", std::move(s));
        }
        held = heap_counter::liveBytes.load() - before;
        Saved saved;
        saved.steps = h.Steps();
        saved.cursor = h.Cursor();
        fileBytes = ToJson(saved).size();
    }
    state.counters["heap_bytes"] = static_cast<double>(held);
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
}

// The text and the atomic write with its two flushes to the disk (in the system's temporary folder).
template <typename Saved>
void Save200Steps(benchmark::State& state, const BoardSnapshot& full, const char* fileName) {
    Saved saved;
    saved.steps.assign(201, BoardHistory::Step{"Karta 7 → řada 1", full});
    saved.cursor = 200;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / fileName;
    for (auto _ : state) {
        std::string error = WriteFileAtomically(file, ToJson(saved));
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(file);
}

}  // namespace history_bench
