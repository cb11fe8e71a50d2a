#pragma once

// The real variant page, headless, laid with a realistic board: cards with mixed flags (bonds in pairs of
// equal base) in every row and eight effects across the rows.
#include <array>
#include <utility>

#include "backend/null/NullPlatform.h"
#include "board_variant/CardControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/board_variant/VeskTemplates.h"
#include "engine/Scene.h"

// Cards with mixed flags (bonds in pairs of equal base) in each row, as many as `rowLengths` gives, and
// eight effects across the rows.
inline void FillVeskBenchBoard(VeskManager& board, const std::array<int, 6>& rowLengths) {
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < rowLengths[r]; ++i) {
            int k = r * 7 + i;
            Konstanty::CardVesk c(1 + (i / 2) % 9, 0, k % 5 == 0 ? 2 : 0, k % 11 == 0, k % 3 == 0,
                                  k % 17 == 4, k % 7 == 1, k % 6 == 2, k % 13 == 5, k % 9 == 3);
            engine::Instantiate(board.cardPrefab, *board.rows[r])
                .GetComponent<CardControllerVesk>()
                ->SetCard(c);
        }
    const std::pair<int, VeskEffectKind> effects[] = {
        {0, VeskEffectKind::Frost},        {3, VeskEffectKind::Frost},      {1, VeskEffectKind::Lezak},
        {2, VeskEffectKind::Yrden},        {4, VeskEffectKind::Rozbresk},   {4, VeskEffectKind::Hrom},
        {5, VeskEffectKind::DablovaPecka}, {5, VeskEffectKind::KrvavyMesic}};
    for (auto [row, kind] : effects) engine::Instantiate(VeskEffectTemplate(kind), *board.effects[row]);
}

// Every row the same number of cards.
inline void FillVeskBenchBoard(VeskManager& board, int cardsPerRow) {
    FillVeskBenchBoard(board, {cardsPerRow, cardsPerRow, cardsPerRow, cardsPerRow, cardsPerRow, cardsPerRow});
}

struct VeskBenchBoard {
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    engine::Object* page = nullptr;
    VeskManager* manager = nullptr;
    VeskScoreManager* score = nullptr;

    using RowLengths = std::array<int, 6>;

    // `cards` cards dealt over the six rows, the first rows taking one more where they do not divide evenly.
    static RowLengths Spread(int cards) {
        RowLengths lengths{};
        for (int r = 0; r < 6; ++r) lengths[r] = cards / 6 + (r < cards % 6 ? 1 : 0);
        return lengths;
    }

    // withBoardActions adds the tray, the editor and the drop areas' bindings.
    VeskBenchBoard(int cardsPerRow, bool withBoardActions)
        : VeskBenchBoard(
              RowLengths{cardsPerRow, cardsPerRow, cardsPerRow, cardsPerRow, cardsPerRow, cardsPerRow},
              withBoardActions) {}

    VeskBenchBoard(RowLengths rowLengths, bool withBoardActions) {
        const ControllerSlots slots = BuildControllerSlots(scene.root());
        engine::Object& pages = scene.root().CreateChild("Pages");
        pages.Stretch(0, 0, 0, 150);
        page = &pages.CreateChild("Vesk");
        page->Stretch();
        AppConfig config;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        VeskPage parts = BuildVeskPage(*page, slots, config);
        if (withBoardActions) BuildVeskBoardActions(parts, slots, config);
        scene.Advance(1.0 / 60);
        manager = VeskManager::instance;
        score = VeskScoreManager::instance;

        FillVeskBenchBoard(*manager, rowLengths);
        scene.Advance(1.0 / 60);
    }
};
