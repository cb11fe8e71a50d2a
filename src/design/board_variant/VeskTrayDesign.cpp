#include <string>

#include "board_variant/DragVesk.h"
#include "board_variant/VeskManager.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

using engine::Vec2;
using engine::Vec3;
using Kind = VeskManager::toDrop;

namespace {

constexpr Vec2 kItem{200, 240};
constexpr float kTrayHeight = 400;
constexpr float kStripHeight = 124;  // under the items: scrolls the tray, holds the close control
constexpr Color32 kTray{30, 30, 36, 235};

struct TrayItem {
    const char* name;
    const char* label;
    const char* glyph;  // what the effect does, large in the middle
    Kind kind;
    Color32 colour;
};

// Every kind that a drop handles; the most frequent first, so they show without scrolling.
constexpr TrayItem kItems[] = {
    {"NovaKarta", "Nová karta", "+", Kind::CARD, {248, 237, 227, 255}},
    {"PosledniKarta", "Poslední karta", "", Kind::LAST_CARD, {248, 237, 227, 255}},
    {"Pocasi", "Počasí", "→1", Kind::FRFORA, {60, 105, 165, 255}},
    {"Sezehnuti", "Sežehnutí", "✕ max", Kind::SEZEHNUTI, {200, 70, 10, 255}},
    {"SezehnutiRady", "Sežehnutí řady", "✕ řada", Kind::SEZEHNUTI_RADA, {190, 60, 20, 255}},
    {"Lezak", "Ležák", "×2", Kind::LEZAK, {216, 140, 13, 255}},
    {"Rozbresk", "Rozbřesk", "+1", Kind::ROZBRESK, {240, 190, 70, 255}},
    {"DablovaPecka", "Ďáblova pecka", "½", Kind::DABLOVA_PECKA, {120, 40, 40, 255}},
    {"Hrom", "Hrom", "+Σ", Kind::HROM, {70, 70, 150, 255}},
    {"Yrden", "Yrden", "−1", Kind::YRDEN, {140, 60, 170, 255}},
    {"KrvavyMesic", "Krvavý měsíc", "●", Kind::KRVAVY_MESIC, {150, 0, 20, 255}},
    {"Dwimeritka", "Dwimeritka", "∅", Kind::DWIMERITKA, {60, 130, 120, 255}},
};

bool LightFace(Color32 c) {
    return c.r + c.g + c.b > 600;
}

engine::Object& Item(engine::Object& content, const TrayItem& item) {
    engine::Object& o = vesk_ui::Box(content, item.name, {}, kItem, item.colour);
    o.GetComponent<engine::Image>()->outline = {0, 0, 0, 0.6f};
    o.GetComponent<engine::Image>()->outlineWidth = 3;
    o.AddComponent<DragVesk>().toDrop = item.kind;
    Color32 ink = LightFace(item.colour) ? Konstanty::BLACK : Konstanty::WHITE;
    auto& label = vesk_ui::Label(o, "Label", item.label, {0, -74, 0}, {kItem.x - 12, 84}, 28, ink);
    label.GetComponent<engine::Text>()->bold = true;
    if (*item.glyph) vesk_ui::Label(o, "Glyph", item.glyph, {0, 34, 0}, {kItem.x - 12, 120}, 60, ink);
    return o;
}

// The last played card, shown on its own tray item: what a LAST_CARD drop will lay.
void LastCardFace(engine::Object& item, VeskManager& manager) {
    engine::Object& hero = vesk_ui::Box(item, "Hero", {0, 20, 0}, {110, 110}, Konstanty::GOLD, false);
    hero.GetComponent<engine::Image>()->cornerRadius = 55;
    hero.SetActive(false);
    auto& power = vesk_ui::Label(item, "Power", "–", {0, 20, 0}, {110, 100}, 72);
    power.GetComponent<engine::Text>()->bold = true;
    engine::Object& demotivace =
        vesk_ui::Label(item, "Demotivace", "Demotivace", {0, 20, 0}, {190, 80}, 30, {70, 19, 91, 255});
    demotivace.SetActive(false);

    struct Marker {
        const char* name;
        const char* text;
        engine::Ref<engine::Object>* field;
    };
    const Marker markers[] = {
        {"Hand", "Po", &manager.lastPlayedCardHand}, {"Horn", "Pi", &manager.lastPlayedCardHorn},
        {"Plus", "+1", &manager.lastPlayedCardPlus}, {"Imunita", "Im", &manager.lastPlayedCardImunity},
        {"Quen", "Qu", &manager.lastPlayedCardQuen},
    };
    float x = -76;
    for (const auto& m : markers) {
        engine::Object& badge = vesk_ui::Box(item, m.name, {x, 96, 0}, {36, 36}, {35, 35, 35, 255}, false);
        vesk_ui::Label(badge, "Text", m.text, {}, {36, 36}, 20, Konstanty::WHITE);
        badge.SetActive(false);
        *m.field = badge;
        x += 38;
    }
    manager.lastPlayedCardPower = *power.GetComponent<engine::Text>();
    manager.lastPlayedCardDemotivace = demotivace;
    manager.lastPlayedCardHeroImage = hero;
}

}  // namespace

engine::Object& BuildVeskTray(engine::Object& parent, VeskManager& manager) {
    engine::Ref<VeskManager> ref = manager;
    // The control that opens the tray, in the centre panel's left margin beside the chess clock; the open
    // tray lies over it.
    auto [open, openCaption] = vesk_ui::ButtonWithCaption(parent, "BtnEfekty", "Efekty", {4, 0, 0},
                                                          {112, 200}, {160, 98, 8, 255}, [ref] {
                                                              if (ref) ref->OpenEffects();
                                                          });
    open.SetAnchors({0, 0.5f}, {0, 0.5f});
    open.SetPivot({0, 0.5f});
    openCaption.object().Stretch(2, 4, 2, 4);
    openCaption.fontSize = 26;
    engine::Object& tray = parent.CreateChild("EffectsTray");
    tray.SetAnchors({0, 0.5f}, {1, 0.5f});
    tray.SetSize({0, kTrayHeight});
    tray.AddComponent<engine::Image>(kTray.ToColor());

    engine::Object& content = tray.CreateChild("TrayContent");
    content.SetAnchors({0, 0}, {0, 0});
    content.SetPivot({0, 0});
    content.SetLocalPosition({0, 6, 0});
    content.SetSize({100, kTrayHeight - kStripHeight});
    auto& row = content.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    row.padding = {16, 16, 8, 8};
    row.spacing = 14;
    row.fitWidth = true;
    row.alignment = {0, 0.5f};
    for (const auto& item : kItems) {
        engine::Object& o = Item(content, item);
        if (item.kind == Kind::LAST_CARD) LastCardFace(o, manager);
    }
    auto& scroll = tray.AddComponent<engine::ScrollView>();
    scroll.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.mask = true;

    auto& hint = vesk_ui::Label(tray, "Hint", "◀  táhni efekt na řadu, posouvej zde  ▶", {-120, 0, 0},
                                {760, kStripHeight - 20}, 32, Konstanty::WHITE);
    hint.SetAnchors({0.5f, 1}, {0.5f, 1});
    hint.SetPivot({0.5f, 1});
    engine::Object& close =
        vesk_ui::Button(tray, "Zavrit", "Zavřít", {-20, -8, 0}, {220, 110}, Konstanty::RED, [ref] {
            if (ref) ref->CloseEffects();
        });
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    tray.SetActive(false);
    manager.effectsPanel = tray;

    return tray;
}
