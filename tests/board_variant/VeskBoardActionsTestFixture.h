#pragma once

#include <string>
#include <vector>

#include "VeskBoardFixture.h"
#include "board_variant/CardEditControllerVesk.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Automation.h"
#include "engine/Image.h"
#include "engine/Scene.h"

// The variant page with the real board actions on top: tray, editor, last played card, area bindings.
struct VeskActionsFixture : VeskBoardFixture {
    VeskActionsFixture() {
        BuildVeskBoardActions(*parts, slots, AppConfig{});
        app.frames(1);
    }

    static std::string TrayItem(const std::string& name) {
        return "Pages/Vesk/EffectsTray/TrayContent/" + name;
    }
    static std::string Editor(const std::string& control) {
        return "Pages/Vesk/CardEditPanel/Box/" + control;
    }

    // Opens the tray and scrolls it until the item lies in the middle of the screen.
    void showTrayItem(const std::string& name) {
        if (!app.at("Pages/Vesk/EffectsTray").activeSelf()) app.tap("Pages/Vesk/BtnEfekty");
        engine::Object& tray = app.at("Pages/Vesk/EffectsTray");
        float off = 540 - app.at(TrayItem(name)).worldBounds().Center().x;
        app.scene.events().Wheel(tray.worldBounds().Center(), {off, 0});
        app.frames(1);
    }
    // The tray item dragged onto row r's drop area, released there.
    void drop(const std::string& item, int r) {
        showTrayItem(item);
        app.drag(TrayItem(item), RowPath(r) + "/DropArea");
    }
    // A drag that starts on `from` and is released at a screen point.
    void dragTo(const std::string& from, engine::Vec2 to) {
        engine::Vec2 start = app.at(from).worldBounds().Center();
        app.pointerDown(start);
        app.pointerMove({start.x + 20, start.y});
        app.pointerMove(to);
        app.pointerUp(to);
    }
    std::string path(const CardControllerVesk& c) { return engine::PathOf(c.object()); }
    CardControllerVesk* card(int row, size_t i) {
        engine::Object* o = manager->rows[row]->child(i);
        return o ? o->GetComponent<CardControllerVesk>() : nullptr;
    }
    size_t cards(int row) { return manager->rows[row]->childCount(); }

    std::vector<VeskManager::toDrop> effectKinds(int row) {
        std::vector<VeskManager::toDrop> out;
        for (auto& e : manager->effects[row]->children())
            out.push_back(e->GetComponent<NewObjectInfoVesk>()->type);
        return out;
    }
    std::vector<std::string> effectNames(int row) {
        std::vector<std::string> out;
        for (auto& e : manager->effects[row]->children())
            out.push_back(e->Find("Name")->GetComponent<engine::Text>()->text);
        return out;
    }
    bool editorOpen() { return manager->cardEditPanel->activeSelf(); }
    // Every row label and both totals, as the screen shows them.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (int r = 0; r < 6; ++r) out.push_back(rowLabel(r));
        out.push_back(sumLabel(1));
        out.push_back(sumLabel(2));
        return out;
    }
    void recount() { score->updateCardsPoints(); }
};
