// One drag of the last-played-card item from the tray onto player 2's second row: press, 30 moves, release
// over the drop area (the drop lays the card and recounts the board), end of the drag. Dispatched through
// the real event system on the real page with a realistic board (8 cards a row, 8 effects), headless. The
// live-score post that follows every recount is measured with the client (live_score_bench), so the score
// engine here has no client to post to.
#include <benchmark/benchmark.h>

#include "backend/null/NullPlatform.h"
#include "board_variant/CardControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "design/ControllerSlots.h"
#include "design/VeskBoardActionsDesign.h"
#include "design/VeskPageDesign.h"
#include "design/VeskTemplates.h"
#include "engine/Scene.h"

namespace {

struct Board {
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    VeskManager* manager = nullptr;
    engine::Vec2 from, to;

    Board() {
        BuildControllerSlots(scene.root());
        engine::Object& pages = scene.root().CreateChild("Pages");
        pages.Stretch(0, 0, 0, 150);
        engine::Object& page = pages.CreateChild("Vesk");
        page.Stretch();
        AppConfig config;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildVeskPage(page, config);
        BuildVeskBoardActions(page, config);
        scene.Advance(1.0 / 60);
        manager = VeskManager::instance;
        VeskScoreManager::instance->braxo_api = nullptr;

        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < 8; ++i) {
                int k = r * 7 + i;
                Konstanty::CardVesk c(1 + (i / 2) % 9, 0, k % 5 == 0 ? 2 : 0, k % 11 == 0, k % 3 == 0,
                                      k % 17 == 4, k % 7 == 1, k % 6 == 2, k % 13 == 5, k % 9 == 3);
                engine::Instantiate(manager->cardPrefab, *manager->rows[r])
                    .GetComponent<CardControllerVesk>()
                    ->SetCard(c);
            }
        const std::pair<int, VeskEffectKind> effects[] = {
            {0, VeskEffectKind::Frost},        {3, VeskEffectKind::Frost},      {1, VeskEffectKind::Lezak},
            {2, VeskEffectKind::Yrden},        {4, VeskEffectKind::Rozbresk},   {4, VeskEffectKind::Hrom},
            {5, VeskEffectKind::DablovaPecka}, {5, VeskEffectKind::KrvavyMesic}};
        for (auto [row, kind] : effects)
            engine::Instantiate(VeskEffectTemplate(kind), *manager->effects[row]);
        manager->OpenEffects();
        scene.Advance(1.0 / 60);
        from = page.Find("EffectsTray/TrayContent/PosledniKarta")->worldBounds().Center();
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
