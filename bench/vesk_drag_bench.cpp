// One drag of the last-played-card item from the tray onto player 2's second row: press, 30 moves, release
// over the drop area (the drop lays the card and recounts the board), end of the drag. Dispatched through
// the real event system on the real page with a realistic board (8 cards a row, 8 effects), headless. The
// live-score post that follows every recount is measured with the client (live_score_bench), so the score
// engine here has no client to post to.
#include <benchmark/benchmark.h>

#include "VeskBenchBoard.h"

namespace {

struct Board : VeskBenchBoard {
    engine::Vec2 from, to;

    Board() : VeskBenchBoard(8, true) {
        score->braxo_api = nullptr;
        manager->OpenEffects();
        scene.Advance(1.0 / 60);
        from = page->Find("EffectsTray/TrayContent/PosledniKarta")->worldBounds().Center();
        to = manager->rows[4]->parent()->worldBounds().Center();
    }
};

void BM_VeskDragTrayToRow(benchmark::State& state) {
    Board board;
    engine::EventSystem& events = board.scene.events();
    engine::Object& row = *board.manager->rows[4];
    for (auto _ : state) {
        board.manager->OpenEffects();
        events.PointerDown(board.from);
        events.Dispatch();
        for (int i = 1; i <= 30; ++i) {
            float t = static_cast<float>(i) / 30.0f;
            events.PointerMove({board.from.x + (board.to.x - board.from.x) * t,
                                board.from.y + (board.to.y - board.from.y) * t});
            events.Dispatch();
        }
        events.PointerUp(board.to);
        events.Dispatch();
        if (row.childCount() != 9) state.SkipWithError("the drop did not lay a card");
        row.child(row.childCount() - 1)->DestroyNow();  // keep the board as it was
        if (board.platform.log.size() > 4096) board.platform.log.clear();
    }
}
BENCHMARK(BM_VeskDragTrayToRow)->Unit(benchmark::kMicrosecond);

}  // namespace
