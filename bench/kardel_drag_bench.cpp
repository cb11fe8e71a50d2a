// One drag of the horn icon from the centre panel onto player 2's second row: press, 30 moves, release over
// the drop area (the drop lays the horn effect and recounts the board), end of the drag. Dispatched through
// the real event system on the real page with a realistic board (8 cards a row), headless.
#include <benchmark/benchmark.h>

#include "KardelBenchBoard.h"
#include "engine/EventSystem.h"

namespace {

void BM_KardelDragTrayToRow(benchmark::State& state) {
    KardelBenchBoard board;
    const engine::Vec2 from = board.parts.trayItems[2]->worldBounds().Center();
    const engine::Vec2 to = board.parts.rows[4].strip->worldBounds().Center();
    engine::EventSystem& events = board.scene.events();
    engine::Object& area = *board.manager->effects[4];
    for (auto _ : state) {
        events.PointerDown(from);
        events.Dispatch();
        for (int i = 1; i <= 30; ++i) {
            const float t = static_cast<float>(i) / 30.0f;
            events.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            events.Dispatch();
        }
        events.PointerUp(to);
        events.Dispatch();
        if (area.childCount() != 1) state.SkipWithError("the drop did not lay the horn");
        area.child(0)->DestroyNow();  // keep the board as it was
    }
}
BENCHMARK(BM_KardelDragTrayToRow)->Unit(benchmark::kMicrosecond);

}  // namespace
