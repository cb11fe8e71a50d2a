#pragma once

#include <string>
#include <vector>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "board_classic/NewObjectInfo.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelTemplates.h"
#include "engine/Automation.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/TestApp.h"

// The real classic page (rows, effect areas, tray, editor, templates and KardelManager) on a 1080 x 1770 page
// above where the menu bar would be, past its first frame: the first recount has run.
struct KardelBoardFixture {
    using Kind = KardelManager::toDrop;
    enum Flag : unsigned { HERO = 1, HAND = 2, HORN = 4, PLUS = 8 };
    struct CardSetup {
        int base = 0;
        unsigned flags = 0;
    };

    TestApp app;
    ControllerSlots slots;
    engine::Object* page = nullptr;
    KardelPageParts parts;
    KardelManager* manager = nullptr;

    explicit KardelBoardFixture(bool firstFrame = true) {
        slots = BuildControllerSlots(app.root());
        page = &app.root().CreateChild("Pages").CreateChild("Kardel");
        page->parent()->Stretch(0, 0, 0, 150);
        page->Stretch();
        parts = BuildKardelPage(*page, slots, AppConfig{});
        manager = parts.manager;
        if (firstFrame) app.frames(1);
    }

    // A card laid as a drop lays it, then given its values through the editor and confirmed.
    CardController& addCard(int row, CardSetup c) {
        manager->SetDroppigObject(Kind::card);
        manager->CreateNewObjectByDropping(row);
        CardController& editor = *parts.editor.card;
        editor.basePower = c.base;
        editor.isHero = (c.flags & HERO) != 0;
        editor.isHand = (c.flags & HAND) != 0;
        editor.isHorn = (c.flags & HORN) != 0;
        editor.isPlus = (c.flags & PLUS) != 0;
        manager->CloseEdit();
        return *card(row, cards(row) - 1);
    }
    // One effect object in one effect area, without the mirror a drop would add.
    NewObjectInfo& addEffect(int row, KardelEffectKind kind) {
        engine::Object& o = engine::Instantiate(KardelEffectTemplate(kind), *parts.rows[row].effects);
        o.SetTag("Untagged");
        return *o.GetComponent<NewObjectInfo>();
    }

    CardController* card(int row, size_t i) {
        engine::Object* o = parts.rows[row].cards->child(i);
        return o ? o->GetComponent<CardController>() : nullptr;
    }
    size_t cards(int row) { return parts.rows[row].cards->childCount(); }
    std::vector<int> strengths(int row) {
        std::vector<int> out;
        for (auto& c : parts.rows[row].cards->children())
            out.push_back(c->GetComponent<CardController>()->power);
        return out;
    }
    std::vector<std::string> effectNames(int row) {
        std::vector<std::string> out;
        for (auto& e : parts.rows[row].effects->children())
            out.push_back(e->Find("Name")->GetComponent<engine::Text>()->text);
        return out;
    }
    // Every row label, then both totals, as the screen shows them.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (auto& r : parts.rows) out.push_back(r.total->text);
        out.push_back(parts.p1Sum->text);
        out.push_back(parts.p2Sum->text);
        return out;
    }
    bool editorOpen() { return parts.editor.panel->activeSelf(); }

    static std::string RowPath(int row) {
        return std::string("Pages/Kardel/") + (row < 3 ? "Player1Rows" : "Player2Rows") + "/Row" +
               std::to_string(row);
    }
    static std::string Tray(const char* item) { return std::string("Pages/Kardel/CenterPanel/") + item; }
    static std::string Editor(const std::string& control) {
        return "Pages/Kardel/CardEditPanel/EditorCard/" + control;
    }
    // A tray icon dragged onto row r and released there.
    void drop(const char* item, int row) { app.drag(Tray(item), RowPath(row) + "/DropArea"); }
    std::string path(const engine::Object& o) { return engine::PathOf(o); }
};
