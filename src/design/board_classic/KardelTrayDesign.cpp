#include "board_classic/Drag.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelValues.h"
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

constexpr TrayItem kItems[] = {
    {"NovaKarta", "Karta", v::pictureCard, Kind::card},
    {"Pocasi", "Počasí", v::pictureWeather, Kind::FrFoRa},
    {"Roh", "Roh", v::pictureHorn, Kind::horn},
    {"Jasno", "Jasno", v::pictureSun, Kind::sun},
};

// An icon lies directly under the centre panel: that is where its drag puts it back.
engine::Object& Item(engine::Object& center, const TrayItem& item, float x) {
    engine::Object& o = center.CreateChild(item.name);
    o.SetLocalPosition({x, 0, 0});
    o.SetSize(v::trayItem);
    auto& face = o.AddComponent<engine::Image>(engine::Color{1, 1, 1, 0.12f}, true);
    face.cornerRadius = 20;
    face.outline = {1, 1, 1, 0.5f};
    face.outlineWidth = 3;
    o.AddComponent<Drag>().toDrop = item.kind;

    engine::Object& glyph = o.CreateChild("Icon");
    glyph.SetAnchors({0.5f, 0}, {0.5f, 0});
    glyph.SetPivot({0.5f, 0});
    glyph.SetLocalPosition({0, 8, 0});
    glyph.SetSize({v::trayGlyph, v::trayGlyph});
    glyph.AddComponent<engine::Image>(engine::Color{1, 1, 1, 1}, false).picture = item.picture;

    engine::Object& label = o.CreateChild("Label");
    label.SetAnchors({0, 1}, {1, 1});
    label.SetPivot({0.5f, 1});
    label.SetLocalPosition({0, -6, 0});
    label.SetSize({0, 56});
    auto& text = label.AddComponent<engine::Text>(item.label, v::trayLabelFont, engine::Color{1, 1, 1, 1});
    text.bold = true;
    text.wrap = false;
    return o;
}

}  // namespace

std::array<engine::Object*, 4> BuildKardelTray(engine::Object& centerPanel) {
    std::array<engine::Object*, 4> items{};
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = &Item(centerPanel, kItems[i], (static_cast<float>(i) - 1.5f) * v::trayItemStep);
    return items;
}
