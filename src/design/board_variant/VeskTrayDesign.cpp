#include "board_variant/DragVesk.h"
#include "board_variant/VeskManager.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "design/board_variant/VeskValues.h"
#include "design/kit/Widgets.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "shell/ArrowsHiderController.h"
#include "shell/TrayItemDrag.h"

using engine::Object;
using Kind = VeskManager::toDrop;

namespace {

// The open tray takes the chess clock's place between the two players' totals, so both stay readable.
constexpr float kTrayHeight = VeskValues::clockAreaHeight;
constexpr float kInset = 10;
constexpr engine::Vec2 kItem{180, kTrayHeight - 2 * kInset};
constexpr float kItemGap = 12;
constexpr float kEndControl = 110;  // the arrows: a finger's width
constexpr float kCloseWidth = 130;
constexpr Color32 kTray{30, 30, 36, 235};
// Opaque, so that an item passing under an arrow never shows its words through the arrow's glyph.
constexpr Color32 kArrow{12, 12, 14, 255};
constexpr float kGlyphFont = 60;
constexpr float kWordGlyphFont = 46;  // a glyph with a word in it still fits the item's width

struct TrayItem {
    const char* name;
    const char* label;
    const char* glyph;  // what the effect does, large in the middle
    Kind kind;
    Color32 colour;
    float glyphFont;
};

// Every kind that a drop handles; the most frequent first, so they show without scrolling.
constexpr TrayItem kItems[] = {
    {"NovaKarta", "Nová karta", "+", Kind::CARD, {248, 237, 227, 255}, kGlyphFont},
    {"PosledniKarta", "Poslední karta", "", Kind::LAST_CARD, {248, 237, 227, 255}, kGlyphFont},
    {"Pocasi", "Počasí", "→1", Kind::FRFORA, {60, 105, 165, 255}, kGlyphFont},
    {"Sezehnuti", "Sežehnutí", "✕ max", Kind::SEZEHNUTI, {200, 70, 10, 255}, kWordGlyphFont},
    {"SezehnutiRady", "Sežehnutí řady", "✕ řada", Kind::SEZEHNUTI_RADA, {190, 60, 20, 255}, kWordGlyphFont},
    {"Lezak", "Ležák", "×2", Kind::LEZAK, {216, 140, 13, 255}, kGlyphFont},
    {"Rozbresk", "Rozbřesk", "+1", Kind::ROZBRESK, {240, 190, 70, 255}, kGlyphFont},
    {"DablovaPecka", "Ďáblova pecka", "½", Kind::DABLOVA_PECKA, {120, 40, 40, 255}, kGlyphFont},
    {"Hrom", "Hrom", "+Σ", Kind::HROM, {70, 70, 150, 255}, kGlyphFont},
    {"Yrden", "Yrden", "−1", Kind::YRDEN, {140, 60, 170, 255}, kGlyphFont},
    {"KrvavyMesic", "Krvavý měsíc", "●", Kind::KRVAVY_MESIC, {150, 0, 20, 255}, kGlyphFont},
    {"Dwimeritka", "Dwimeritka", "∅", Kind::DWIMERITKA, {60, 130, 120, 255}, kGlyphFont},
};

bool LightFace(Color32 c) {
    return c.r + c.g + c.b > 600;
}

Object& Item(Object& content, const TrayItem& item, engine::ScrollView& tray) {
    Object& o = kit::Box(content, {.name = item.name,
                                   .place = kit::Centred(kItem),
                                   .colour = item.colour,
                                   .corner = 14,
                                   .catchesPointer = true});
    auto& face = *o.image();
    face.outline = {0, 0, 0, 0.6f};
    face.outlineWidth = 3;
    // The gesture first: it takes the drag and hands a lift on to the item's own handler.
    auto& gesture = o.AddComponent<TrayItemDrag>();
    auto& drag = o.AddComponent<DragVesk>();
    drag.toDrop = item.kind;
    gesture.tray = tray;
    gesture.lift = drag;

    Color32 ink = LightFace(item.colour) ? Konstanty::BLACK : Konstanty::WHITE;
    kit::Label(o, {.place = kit::TopBand(6, 72, 6),
                   .text = item.label,
                   .style = {.fontSize = 28, .colour = ink, .bold = true, .wrap = true}});
    if (*item.glyph)
        kit::Label(o, {.name = "Glyph",
                       .place = kit::BottomBand(8, 100, 6),
                       .text = item.glyph,
                       .style = {.fontSize = item.glyphFont, .colour = ink}});
    return o;
}

// The last played card, shown on its own tray item: what a LAST_CARD drop will lay.
void LastCardFace(Object& item, VeskManager& manager) {
    const auto middle = kit::Centred({110, 96}, {0, 22, 0});
    Object& hero = kit::Box(item, {.name = "Hero",
                                   .place = kit::Centred({96, 96}, {0, 22, 0}),
                                   .colour = Konstanty::GOLD,
                                   .corner = 48});
    hero.SetActive(false);
    engine::Text& power = kit::Label(
        item, {.name = "Power", .place = middle, .text = "–", .style = {.fontSize = 72, .bold = true}});
    engine::Text& demotivace =
        kit::Label(item, {.name = "Demotivace",
                          .place = kit::Centred({kItem.x - 12, 80}, {0, 22, 0}),
                          .text = "Demotivace",
                          .style = {.fontSize = 30, .colour = Color32{70, 19, 91, 255}}});
    demotivace.object().SetActive(false);

    struct Marker {
        const char* name;
        const char* text;
        engine::Ref<Object>* field;
    };
    const Marker markers[] = {
        {"Hand", "Po", &manager.lastPlayedCardHand}, {"Horn", "Pi", &manager.lastPlayedCardHorn},
        {"Plus", "+1", &manager.lastPlayedCardPlus}, {"Imunita", "Im", &manager.lastPlayedCardImunity},
        {"Quen", "Qu", &manager.lastPlayedCardQuen},
    };
    constexpr float badge = 32;
    float x = -2 * (badge + 2);
    for (const auto& m : markers) {
        kit::PlateParts plate = kit::Plate(item, {.name = m.name,
                                                  .place = kit::At({0.5f, 1}, {badge, badge}, {x, -6, 0}),
                                                  .text = m.text,
                                                  .colour = Color32{35, 35, 35, 255},
                                                  .corner = 6,
                                                  .textStyle = {.fontSize = 20, .colour = Konstanty::WHITE},
                                                  .startsHidden = true});
        *m.field = plate.object;
        x += badge + 2;
    }
    manager.lastPlayedCardPower = power;
    manager.lastPlayedCardDemotivace = demotivace.object();
    manager.lastPlayedCardHeroImage = hero;
}

// Buttons at the ends of the tray that move it by one item a tap; shown only while there is more that way.
void AddArrows(Object& tray, engine::ScrollView& view, Object& content) {
    engine::LayoutTree(content);
    const float travel = content.layoutSize().x - tray.layoutSize().x;
    if (travel <= 0) return;
    const float step = kItem.x + kItemGap;
    engine::Ref<engine::ScrollView> ref = view;
    auto arrow = [&](const char* name, const char* glyph, bool left) {
        float x = left ? 0 : -(kCloseWidth + 2 * kInset);
        kit::ButtonParts parts = kit::Button(
            tray, {.name = name,
                   .place = kit::At({left ? 0.0f : 1.0f, 0.5f}, {kEndControl, kItem.y}, {x, 0, 0}),
                   .caption = glyph,
                   .onClick =
                       [ref, step, left] {
                           if (ref) ref->ScrollBy({left ? step : -step, 0});
                       },
                   .colour = kArrow,
                   .corner = 16,
                   .captionStyle = {.fontSize = 64, .colour = Konstanty::WHITE, .bold = true}});
        return &parts.object;
    };
    Object* left = arrow("SipkaVlevo", "◀", true);
    Object* right = arrow("SipkaVpravo", "▶", false);
    left->SetActive(false);  // the tray opens at its left end

    auto& arrows = tray.AddComponent<ArrowsHiderController>();
    arrows.goSipkaVlevo = left;
    arrows.goSipkaVpravo = right;
    arrows.goPanel = content;
    // The content starts at x = 0, its left end; a unit of slack keeps the ends free of arrows.
    arrows.maxLocalPositionX = -1;
    arrows.minLocalPositionX = -travel + 1;
    engine::Ref<ArrowsHiderController> hider = arrows;
    view.onValueChanged = [hider](engine::Vec2) {
        if (hider) hider->OnScrollpanelValueChanged();
    };
}

}  // namespace

engine::Object& BuildVeskTray(engine::Object& parent, VeskManager& manager) {
    engine::Ref<VeskManager> ref = manager;
    const kit::Placement band{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, kTrayHeight}};
    // The control that opens the tray, at the left end of the clock's room; the open tray lies over it.
    kit::Button(parent, {.name = "BtnEfekty",
                         .place = kit::At({0, 0.5f}, {112, 200}, {4, 0, 0}),
                         .caption = "Efekty",
                         .onClick =
                             [ref] {
                                 if (ref) ref->OpenEffects();
                             },
                         .colour = Color32{160, 98, 8, 255},
                         .captionStyle = {.fontSize = 26, .colour = Konstanty::WHITE, .bold = true},
                         .captionMargins = {2, 4, 2, 4}});
    Object& tray =
        kit::Box(parent, {.name = "EffectsTray", .place = band, .colour = kTray, .catchesPointer = true});

    Object& content = tray.CreateChild("TrayContent");
    kit::Apply(content, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {100, 0}});
    auto& row = content.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    // The right end keeps clear of the close control, so the last item can be scrolled out from under it.
    row.padding = {16, kCloseWidth + 2 * kInset + 6, kInset, kInset};
    row.spacing = kItemGap;
    row.fitWidth = true;
    row.alignment = {0, 0.5f};
    auto& scroll = tray.AddComponent<engine::ScrollView>();
    scroll.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.mask = true;
    for (const auto& item : kItems) {
        Object& o = Item(content, item, scroll);
        if (item.kind == Kind::LAST_CARD) LastCardFace(o, manager);
    }

    // Items scrolled to the right pass under the close control's own opaque strip, not beside it.
    kit::Box(tray, {.name = "CloseStrip",
                    .place = kit::At({1, 0.5f}, {kCloseWidth + 2 * kInset, kTrayHeight}),
                    .colour = Color32{kTray.r, kTray.g, kTray.b, 255},
                    .catchesPointer = true});
    kit::Button(tray, {.name = "Zavrit",
                       .place = kit::At({1, 0.5f}, {kCloseWidth, kItem.y}, {-kInset, 0, 0}),
                       .caption = "Zavřít",
                       .onClick =
                           [ref] {
                               if (ref) ref->CloseEffects();
                           },
                       .colour = Konstanty::RED,
                       .corner = 16,
                       .captionStyle = {.fontSize = 32, .colour = Konstanty::WHITE, .bold = true}});
    AddArrows(tray, scroll, content);
    tray.SetActive(false);
    manager.effectsPanel = tray;
    return tray;
}
