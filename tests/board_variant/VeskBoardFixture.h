#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/board_variant/VeskTemplates.h"
#include "engine/Text.h"
#include "support/TestApp.h"

// The real variant page (six rows, six effect areas, the real templates and controllers) on a 1080 x 1770
// page above where the menu bar would be, past its first frame: the first recount has run.
struct VeskBoardFixture {
    TestApp app;
    engine::Object* page = nullptr;
    ControllerSlots slots;
    VeskManager* manager = nullptr;
    VeskScoreManager* score = nullptr;
    std::optional<VeskPage> parts;  // what the page builder handed over

    // Card flags, combined with |.
    enum Flag : unsigned {
        HERO = 1,
        HAND = 2,
        PIVO = 4,
        PLUS = 8,
        IMUNITA = 16,
        DEMOTIVACE = 32,
        QUEN = 64,
    };
    struct CardSetup {
        int base = 0;
        int boost = 0;
        unsigned flags = 0;
    };

    VeskBoardFixture() {
        slots = BuildControllerSlots(app.root());
        page = &app.root().CreateChild("Pages").CreateChild("Vesk");
        page->parent()->Stretch(0, 0, 0, 150);
        page->Stretch();
        AppConfig config;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";  // nothing listens there
        parts.emplace(BuildVeskPage(*page, slots, config));
        app.frames(1);
        manager = VeskManager::instance;
        score = VeskScoreManager::instance;
    }

    static Konstanty::CardVesk Record(CardSetup c) {
        return {c.base,
                0,
                c.boost,
                (c.flags & HERO) != 0,
                (c.flags & HAND) != 0,
                (c.flags & PIVO) != 0,
                (c.flags & PLUS) != 0,
                (c.flags & IMUNITA) != 0,
                (c.flags & DEMOTIVACE) != 0,
                (c.flags & QUEN) != 0};
    }

    // A card from the card template, laid as the row's last card with its player's look.
    CardControllerVesk& addCard(int row, CardSetup values) {
        engine::Object& o = engine::Instantiate(manager->cardPrefab, *manager->rows[row]);
        auto* card = o.GetComponent<CardControllerVesk>();
        card->SetCard(Record(values));
        card->setLook(row > 2 ? 1 : 0);
        o.SetTag("Untagged");
        return *card;
    }
    NewObjectInfoVesk& addEffect(int row, VeskEffectKind kind) {
        engine::Object& o = engine::Instantiate(VeskEffectTemplate(kind), *manager->effects[row]);
        o.SetTag("Untagged");
        return *o.GetComponent<NewObjectInfoVesk>();
    }
    void clearBoard() {
        for (int r = 0; r < 6; ++r) {
            while (manager->rows[r]->childCount()) manager->rows[r]->child(0)->DestroyNow();
            while (manager->effects[r]->childCount()) manager->effects[r]->child(0)->DestroyNow();
        }
    }

    std::vector<int> strengths(int row) {
        std::vector<int> out;
        for (auto& c : manager->rows[row]->children())
            out.push_back(c->GetComponent<CardControllerVesk>()->Power());
        return out;
    }
    // What the screen shows.
    std::string rowLabel(int row) { return score->rowsText[row]->text; }
    std::string sumLabel(int player) { return (player == 1 ? score->p1Sum : score->p2Sum)->text; }
    static std::string RowPath(int row) {
        return std::string("Pages/Vesk/") + (row < 3 ? "Player1Rows" : "Player2Rows") + "/Row" +
               std::to_string(row);
    }
};
