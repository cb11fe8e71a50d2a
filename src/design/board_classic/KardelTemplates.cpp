#include "design/board_classic/KardelTemplates.h"

#include <memory>
#include <string>

#include "board_classic/CardController.h"
#include "board_classic/NewObjectInfo.h"
#include "design/board_classic/KardelValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = KardelValues;
using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

constexpr Color kLightText{1, 1, 1, 1};
constexpr Color kDarkText{0.08f, 0.08f, 0.10f, 1};
constexpr Color kClear{0, 0, 0, 0};

engine::Image& Fill(Object& o, Color color, float corner) {
    auto& image = o.AddComponent<engine::Image>(color, false);
    image.cornerRadius = corner;
    return image;
}

engine::Text& Caption(Object& o, std::string text, float font, Color color) {
    auto& t = o.AddComponent<engine::Text>(std::move(text), font, color);
    t.bold = true;
    t.wrap = false;
    return t;
}

// o at an offset from its parent's top-left corner, or from the top-right one (the turned end, whose content
// keeps to the card's screen-left side, where it stays in view under an overlapping card).
void Pin(Object& o, Vec2 offset, Vec2 size, bool fromRight) {
    const float side = fromRight ? 1.0f : 0.0f;
    o.SetAnchors({side, 0}, {side, 0});
    o.SetPivot({side, 0});
    o.SetLocalPosition({fromRight ? -offset.x : offset.x, offset.y, 0});
    o.SetSize(size);
}

// A small square with a glyph: a flag icon (coloured by the flag) or a group marker (shown with the flag).
Object& Glyph(Object& parent, const char* name, const char* glyph, Vec2 size, Color colour) {
    Object& o = parent.CreateChild(name);
    o.SetSize(size);
    Fill(o, colour, 4);
    Caption(o.CreateChild("Glyph"), glyph, v::markerFont, kLightText).object().Stretch();
    return o;
}

struct GroupParts {
    engine::Text* power;
    Object *hand, *horn, *plus;
};

// One end of the card: the current strength and, beside it, the markers of the flags that are set.
GroupParts BuildGroup(Object& card, const char* name, bool second) {
    // The owner's end lies at the card's lower edge, the opponent's, turned about its centre, at the upper.
    Object& end = card.CreateChild(name);
    const float edge = second ? 0.0f : 1.0f;
    end.SetAnchors({0, edge}, {1, edge});
    end.SetPivot({0.5f, 0.5f});
    end.SetLocalPosition({0, second ? v::endHeight / 2 : -v::endHeight / 2, 0});
    end.SetSize({0, v::endHeight});
    if (second) end.SetLocalRotation({0, 0, 180});

    GroupParts parts{};
    Object& power = end.CreateChild("Power");
    Pin(power, {4, 6}, v::powerBox, second);
    parts.power = &Caption(power, "0", v::powerFont, Konstanty::BLACK.ToColor());

    Object& markers = end.CreateChild("Markers");
    Pin(markers, {v::powerBox.x + 10, 4}, {v::marker.x, v::endHeight - 8}, second);
    auto& column = markers.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = 2;
    column.alignment = {0.5f, 0.5f};
    parts.hand = &Glyph(markers, "Hand", "\u221E", v::marker, v::bondBadge);
    parts.horn = &Glyph(markers, "Horn", "R", v::marker, v::hornBadge);
    parts.plus = &Glyph(markers, "Plus", "+", v::marker, v::plusBadge);
    for (Object* m : {parts.hand, parts.horn, parts.plus}) m->SetActive(false);
    return parts;
}

Object& BuildLook(Object& card, const char* name, Color color, bool shown) {
    Object& look = card.CreateChild(name);
    look.Stretch();
    auto& frame = Fill(look, kClear, v::cardCorner);
    frame.outline = color;
    frame.outlineWidth = v::lookFrameWidth;
    look.SetActive(shown);
    return look;
}

struct EffectLook {
    KardelManager::toDrop type;
    const char* name;
    const char* picture;
    Color tile;
    Color text;
};

EffectLook LookOf(KardelEffectKind kind) {
    using T = KardelManager::toDrop;
    switch (kind) {
        case KardelEffectKind::Frost:
            return {T::FrFoRa, "MRÁZ", v::pictureFrost, {0.24f, 0.42f, 0.62f, 1}, kLightText};
        case KardelEffectKind::Fog:
            return {T::FrFoRa, "MLHA", v::pictureFog, {0.42f, 0.44f, 0.50f, 1}, kLightText};
        case KardelEffectKind::Rain:
            return {T::FrFoRa, "DÉŠŤ", v::pictureRain, {0.14f, 0.26f, 0.52f, 1}, kLightText};
        case KardelEffectKind::Horn:
            return {T::horn, "ROH ×2", v::pictureHorn, {0.45f, 0.28f, 0.06f, 1}, kLightText};
    }
    return {T::nothink, "", "", kClear, kDarkText};
}

}  // namespace

engine::Template KardelCardTemplate() {
    return [] {
        auto card = std::make_unique<Object>("Card");
        card->SetSize(v::cardSize);
        // The controller comes first: the score engine looks it up on every card of every recount.
        auto& controller = card->AddComponent<CardController>();
        auto& face = card->AddComponent<engine::Image>(v::cardFace, true);
        face.cornerRadius = v::cardCorner;
        engine::Ref<CardController> self(controller);
        card->AddComponent<engine::Button>([self] {
            if (CardController* c = self.get()) c->OpenEdit();
        });

        controller.looks.emplace_back(BuildLook(*card, "Look0", v::lookNeutral, true));
        controller.looks.emplace_back(BuildLook(*card, "Look1", v::lookPlayer1, false));
        controller.looks.emplace_back(BuildLook(*card, "Look2", v::lookPlayer2, false));

        GroupParts left = BuildGroup(*card, "Left", false);
        controller.powerLeftText = left.power;
        controller.handLeftGameObject = left.hand;
        controller.hornLeftGameObject = left.horn;
        controller.plusLeftGameObject = left.plus;
        GroupParts right = BuildGroup(*card, "Right", true);
        controller.powerRightText = right.power;
        controller.handRightGameObject = right.hand;
        controller.hornRightGameObject = right.horn;
        controller.plusRightGameObject = right.plus;

        // The middle band: the base strength over the four flag icons.
        Object& middle = card->CreateChild("Base");
        middle.SetAnchors({0, 0.5f}, {1, 0.5f});
        middle.SetSize({0, v::cardSize.y - 2 * v::endHeight});
        Object& base = middle.CreateChild("BasePower");
        base.SetAnchors({0, 0}, {1, 0.5f});
        base.SetSize({0, 0});
        controller.powerText = Caption(base, "0", v::basePowerFont, {0.35f, 0.35f, 0.38f, 1});
        Object& flags = middle.CreateChild("Flags");
        flags.SetAnchors({0, 0.5f}, {1, 1});
        flags.SetSize({0, 0});
        auto& line = flags.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
        line.spacing = 3;
        line.alignment = {0.5f, 0.5f};
        const Color off = Konstanty::BLACK.ToColor();
        controller.heroGameObject = Glyph(flags, "Hero", "H", v::flagIcon, off);
        controller.handGameObject = Glyph(flags, "Hand", "\u221E", v::flagIcon, off);
        controller.hornGameObject = Glyph(flags, "Horn", "R", v::flagIcon, off);
        controller.plusGameObject = Glyph(flags, "Plus", "+", v::flagIcon, off);
        return card;
    };
}

engine::Template KardelEffectTemplate(KardelEffectKind kind) {
    return [kind] {
        const EffectLook look = LookOf(kind);
        auto effect = std::make_unique<Object>("Effect");
        effect->SetSize(v::effectCell);
        auto& info = effect->AddComponent<NewObjectInfo>();
        info.type = look.type;
        auto& tile = effect->AddComponent<engine::Image>(look.tile, true);
        tile.cornerRadius = 10;
        engine::Ref<NewObjectInfo> self(info);
        effect->AddComponent<engine::Button>([self] {
            if (NewObjectInfo* i = self.get()) i->DestroySelf();
        });

        Object& icon = effect->CreateChild("Icon");
        icon.SetAnchors({0.5f, 0}, {0.5f, 0});
        icon.SetPivot({0.5f, 0});
        icon.SetLocalPosition({0, 14, 0});
        icon.SetSize({100, 100});
        icon.AddComponent<engine::Image>(kLightText, false).picture = look.picture;
        Object& name = effect->CreateChild("Name");
        name.SetAnchors({0, 1}, {1, 1});
        name.SetPivot({0.5f, 1});
        name.SetLocalPosition({0, -10, 0});
        name.SetSize({0, 60});
        Caption(name, look.name, 24, look.text);
        return effect;
    };
}
