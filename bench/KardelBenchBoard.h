#pragma once

// The real classic page, headless, laid with a realistic board: 8 cards in every row with mixed flags
// (bonds in pairs of equal base), weather on one row pair and horn effects on two rows.
#include "backend/null/NullPlatform.h"
#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "design/ControllerSlots.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelTemplates.h"
#include "engine/Scene.h"

struct KardelBenchBoard {
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    KardelPageParts parts;
    KardelManager* manager = nullptr;

    KardelBenchBoard() {
        const ControllerSlots slots = BuildControllerSlots(scene.root());
        engine::Object& pages = scene.root().CreateChild("Pages");
        pages.Stretch(0, 0, 0, 150);
        engine::Object& page = pages.CreateChild("Kardel");
        page.Stretch();
        parts = BuildKardelPage(page, slots, AppConfig{});
        manager = parts.manager;
        scene.Advance(1.0 / 60);

        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < 8; ++i) {
                const int k = r * 8 + i;
                auto& c = *engine::Instantiate(manager->cardPrefab, *manager->rows[r])
                               .GetComponent<CardController>();
                c.basePower = 1 + (i / 2) % 9;
                c.isHero = k % 11 == 0;
                c.isHand = k % 3 == 0;
                c.isHorn = k % 17 == 4;
                c.isPlus = k % 7 == 1;
                c.setLook(r < 3 ? 1 : 2);
            }
        engine::Instantiate(manager->freezePrefab, *manager->effects[0]);
        engine::Instantiate(manager->freezePrefab, *manager->effects[3]);
        engine::Instantiate(manager->hornPrefab, *manager->effects[1]);
        engine::Instantiate(manager->hornPrefab, *manager->effects[5]);
        scene.Advance(1.0 / 60);
    }
};
