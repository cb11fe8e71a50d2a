#include "design/records/RecordsDesign.h"

#include <array>
#include <string>

#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "records/CloudStoreManager.h"
#include "records/GameDataManager.h"

namespace {
using engine::Object;
using engine::Vec2;

struct FactionButton {
    const char* code;
    Color32 colour;
};
constexpr std::array<FactionButton, 6> kFactions{{
    {"MO", Konstanty::FRACTION_MO},
    {"NG", Konstanty::FRACTION_NG},
    {"SK", Konstanty::FRACTION_SK},
    {"SO", Konstanty::FRACTION_SO},
    {"ST", Konstanty::FRACTION_ST},
    {"ZA", Konstanty::FRACTION_ZA},
}};

Object& Place(Object& parent, const std::string& name, Vec2 size, Vec2 position) {
    Object& o = parent.CreateChild(name);
    o.SetSize(size);
    o.SetLocalPosition({position.x, position.y, 0});
    return o;
}

// A full-page layer that dims the board and catches every touch meant for it.
Object& Overlay(Object& page, const std::string& name) {
    Object& o = page.CreateChild(name);
    o.Stretch();
    o.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.85f});
    return o;
}

Object& Box(Object& parent, Vec2 size) {
    Object& box = Place(parent, "Box", size, {0, 0});
    auto& image = box.AddComponent<engine::Image>(Konstanty::BEIGE.ToColor());
    image.cornerRadius = 32;
    return box;
}

engine::Text& Label(Object& parent, const std::string& name, const std::string& text, Vec2 size,
                    Vec2 position, float fontSize, Color32 colour = Konstanty::BLACK) {
    Object& o = Place(parent, name, size, position);
    auto& label = o.AddComponent<engine::Text>(text, fontSize, colour.ToColor());
    label.bold = true;
    return label;
}

Object& Button(Object& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 position,
               Color32 colour, std::function<void()> onClick) {
    Object& o = Place(parent, name, size, position);
    auto& image = o.AddComponent<engine::Image>(colour.ToColor());
    image.cornerRadius = 24;
    o.AddComponent<engine::Button>(std::move(onClick));
    Object& label = o.CreateChild("Label");
    label.Stretch(8, 8, 8, 8);
    auto& t = label.AddComponent<engine::Text>(text, 56, Konstanty::WHITE.ToColor());
    t.bold = true;
    return o;
}

// One player's six faction buttons on his half of the page; player 2's half is turned to face him.
Object& FactionGroup(Object& panel, int player, const engine::Ref<GameDataManager>& manager) {
    Object& group = panel.CreateChild("VyberFrakce" + std::to_string(player));
    if (player == 1) {
        group.SetAnchors({0, 0.5f}, {1, 1});
    } else {
        group.SetAnchors({0, 0}, {1, 0.5f});
        group.SetLocalRotation({0, 0, 180});
    }
    group.SetSize({0, 0});
    Object& backing = Place(group, "Box", {1040, 620}, {0, 0});
    backing.AddComponent<engine::Image>(Konstanty::CONTROL_GREEN.ToColor()).cornerRadius = 32;
    Label(group, "Title", "Hráči " + std::to_string(player) + ", vyber svou frakci", {1000, 120}, {0, -220},
          60, Konstanty::WHITE);
    for (size_t i = 0; i < kFactions.size(); ++i) {
        const FactionButton& f = kFactions[i];
        Vec2 at{-340.0f + 340.0f * static_cast<float>(i % 3), i < 3 ? -50.0f : 170.0f};
        std::string code = f.code;
        Button(group, std::string("Btn") + f.code, f.code, {300, 180}, at, f.colour, [manager, player, code] {
            if (!manager) return;
            if (player == 1)
                manager->OnClickSetFrakce1(code);
            else
                manager->OnClickSetFrakce2(code);
        });
    }
    return group;
}
}  // namespace

CloudStoreManager& BuildVeskRecordPanels(engine::Object& vesk, const ControllerSlots& slots,
                                         const AppConfig& config) {
    auto& records = slots[Slot::GameDataManager].AddComponent<GameDataManager>();
    records.testBuild = config.testBuild;
    auto& cloud = slots[Slot::CloudStoreManager].AddComponent<CloudStoreManager>();
    cloud.dataDir = config.dataDir;
    cloud.storeUrl = config.storeUrl;
    cloud.storeToken = config.storeToken;
    cloud.storeTokenFile = config.storeTokenFile;
    engine::Ref<GameDataManager> manager(&records);

    Object& confirm = Overlay(vesk, "PanelPotvrzeniOdeslani");
    Object& confirmBox = Box(confirm, {920, 700});
    Label(confirmBox, "Otazka", "Chcete odeslat záznam odehraného zápasu?", {820, 300}, {0, -150}, 64);
    Button(confirmBox, "BtnPoslat", "Odeslat", {400, 170}, {-215, 180}, Konstanty::CONFIRM_GREEN, [manager] {
        if (manager) manager->OnClickPoslatZaznam();
    });
    Button(confirmBox, "BtnNeposlat", "Neodesílat", {400, 170}, {215, 180}, Konstanty::RED, [manager] {
        if (manager) manager->OnClickNeposlatZaznam();
    });

    Object& factions = Overlay(vesk, "PanelVyberFrakce");
    Object& group1 = FactionGroup(factions, 1, manager);
    Object& group2 = FactionGroup(factions, 2, manager);

    Object& thanks = Overlay(vesk, "PanelDekovani");
    Object& thanksBox = Box(thanks, {920, 560});
    engine::Text& thanksText =
        Label(thanksBox, "Text", GameDataManager::kTextOdeslano, {820, 240}, {0, -110}, 64);
    engine::Ref<Object> thanksRef(&thanks);
    Button(thanksBox, "BtnZavrit", "Zavřít", {380, 170}, {0, 150}, Konstanty::GRAY, [thanksRef] {
        if (thanksRef) thanksRef->SetActive(false);
    });

    records.goPanelPotvrzeniOdeslani = &confirm;
    records.goPanelVyberFrakce = &factions;
    records.goPanelDekovani = &thanks;
    records.goVyberFrakce1 = &group1;
    records.goVyberFrakce2 = &group2;
    records.txtDekovani = &thanksText;
    return cloud;
}
