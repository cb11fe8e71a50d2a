// Rebuilding the round-robin table on screen and saving its file, as every change does, for tournaments of
// 8, 32 and 100 players with every pair entered.
#include <benchmark/benchmark.h>

#include "backend/null/NullPlatform.h"
#include "common/AtomicFile.h"
#include "design/round_robin/RoundRobinPageDesign.h"
#include "engine/Automation.h"
#include "engine/Scene.h"
#include "support/TestApp.h"
#include "tournament/TurnajSaveFile.h"

namespace {

// A file with n players and every pair entered, as the page would have saved it.
void WriteTable(const std::filesystem::path& dir, int n) {
    std::vector<TurnajPlayer> players(n);
    for (int r = 0; r < n; ++r) {
        players[r].playerName = "Hráč " + std::to_string(r + 1);
        players[r].odehrano.assign(n, true);
        players[r].odehrano[r] = false;
        for (int c = 0; c < n; ++c) players[r].body.push_back(c == r ? 0 : (r * 7 + c) % 4);
    }
    WriteFileAtomically(TurnajSavePath(dir), SerializeTurnajSave(SaveFromPlayers(players)));
}

void BM_RebuildAndSave(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TempDir dir;
    WriteTable(dir.path(), n);
    backend::NullPlatform platform(dir.path());
    engine::Scene scene(platform);
    engine::Object& page = scene.root().CreateChild("Turnaj");
    RoundRobinPage rr =
        BuildRoundRobinPage(page, scene.root().CreateChild("TurnajManagerUnused"), dir.path());
    page.Find("RoundRobin")->SetActive(true);
    engine::Driver driver(scene);
    driver.Frames(1);  // loads the table
    TurnajManagerUnused& m = *rr.manager;
    if (m.Players().size() != static_cast<size_t>(n)) state.SkipWithError("the table did not load");
    for (auto _ : state) {
        m.CreateNewTable();
        scene.RunLayout();
    }
    state.counters["cells"] = static_cast<double>(rr.container->childCount());
}
BENCHMARK(BM_RebuildAndSave)->Arg(8)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
