/*
 * Builds the four tray icons from a table and places them in a row about the middle of the centre
 * panel. Each gets a Drag component carrying the kind of thing it drops, and the returned array
 * keeps the table's order, which callers rely on to tell the icons apart.
 */
#include "board_classic/Drag.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelValues.h"
#include "design/kit/Widgets.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace v = KardelValues;
using Kind = KardelManager::toDrop;

namespace {

struct TrayItem {
    const char* name;
    const char* label;
    const char* picture;
    Kind kind;
};

// The order sets both the place from left to right and the index in the returned array, so it must
// match the order given for KardelPageParts::trayItems.
constexpr TrayItem kItems[] = {
    {"NovaKarta", "Karta", v::pictureCard, Kind::card},
    {"Pocasi", "Počasí", v::pictureWeather, Kind::FrFoRa},
    {"Roh", "Roh", v::pictureHorn, Kind::horn},
    {"Jasno", "Jasno", v::pictureSun, Kind::sun},
};

// An icon lies directly under the centre panel: that is where its drag puts it back.
engine::Object& Item(engine::Object& center, const TrayItem& item, float x) {
    // Only this outer box is set to catch the pointer; it also carries Drag.
    engine::Object& o = kit::Box(center, {.name = item.name,
                                          .place = kit::Centred(v::trayItem, {x, 0, 0}),
                                          .colour = engine::Color{1, 1, 1, 0.12f},
                                          .corner = 20,
                                          .catchesPointer = true});
    o.image()->outline = {1, 1, 1, 0.5f};
    o.image()->outlineWidth = 3;
    o.AddComponent<Drag>().toDrop = item.kind;

    engine::Object& glyph = kit::Box(o, {.name = "Icon",
                                         .place = kit::At({0.5f, 0}, {v::trayGlyph, v::trayGlyph}, {0, 8, 0}),
                                         .colour = engine::Color{1, 1, 1, 1}});
    glyph.image()->picture = item.picture;

    kit::Label(o,
               {.place = kit::BottomBand(6, 56),
                .text = item.label,
                .style = {.fontSize = v::trayLabelFont, .colour = engine::Color{1, 1, 1, 1}, .bold = true}});
    return o;
}

}  // namespace

std::array<engine::Object*, 4> BuildKardelTray(engine::Object& centerPanel) {
    std::array<engine::Object*, 4> items{};
    // Subtracting 1.5 centres four items: with a step of 200 they stand at -300, -100, 100 and
    // 300, and their width of 190 leaves gaps of 10.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = &Item(centerPanel, kItems[i], (static_cast<float>(i) - 1.5f) * v::trayItemStep);
    return items;
}
