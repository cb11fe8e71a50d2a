// One full recount of the variant board with the view refresh of every card and the labels (the live-score
// post is measured with the client). Headless, on the real page built from the real templates.
#include <benchmark/benchmark.h>

#include "backend/null/NullPlatform.h"
#include "board_variant/CardControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "design/ControllerSlots.h"
#include "design/VeskPageDesign.h"
#include "design/VeskTemplates.h"
#include "engine/Scene.h"

namespace {

struct Board {
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    VeskScoreManager* score = nullptr;

    explicit Board(int cardsPerRow) {
        BuildControllerSlots(scene.root());
        engine::Object& pages = scene.root().CreateChild("Pages");
        pages.Stretch(0, 0, 0, 150);
        engine::Object& page = pages.CreateChild("Vesk");
        page.Stretch();
        AppConfig config;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildVeskPage(page, config);
        scene.Advance(1.0 / 60);
        VeskManager& m = *VeskManager::instance;
        score = VeskScoreManager::instance;

        // Mixed flags: every card differs from its neighbours, bonds come in pairs of equal base.
        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < cardsPerRow; ++i) {
                int k = r * 7 + i;
                Konstanty::CardVesk c(1 + (i / 2) % 9, 0, k % 5 == 0 ? 2 : 0, k % 11 == 0, k % 3 == 0,
                                      k % 17 == 4, k % 7 == 1, k % 6 == 2, k % 13 == 5, k % 9 == 3);
                engine::Instantiate(m.cardPrefab, *m.rows[r]).GetComponent<CardControllerVesk>()->SetCard(c);
            }
        const std::pair<int, VeskEffectKind> effects[] = {
            {0, VeskEffectKind::Frost},        {3, VeskEffectKind::Frost},      {1, VeskEffectKind::Lezak},
            {2, VeskEffectKind::Yrden},        {4, VeskEffectKind::Rozbresk},   {4, VeskEffectKind::Hrom},
            {5, VeskEffectKind::DablovaPecka}, {5, VeskEffectKind::KrvavyMesic}};
        for (auto [row, kind] : effects) engine::Instantiate(VeskEffectTemplate(kind), *m.effects[row]);
        scene.Advance(1.0 / 60);
    }
};

void BM_VeskRecount(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.score->recountBoard();
        benchmark::DoNotOptimize(board.score->player1.sum);
    }
    state.counters["cards"] = static_cast<double>(6 * state.range(0));
}
BENCHMARK(BM_VeskRecount)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
