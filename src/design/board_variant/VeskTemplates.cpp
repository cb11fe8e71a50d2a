#include "design/board_variant/VeskTemplates.h"

#include <memory>
#include <string>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "design/board_variant/VeskValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = VeskValues;
using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

constexpr Color kDarkText{0.08f, 0.08f, 0.10f, 1};
constexpr Color kLightText{1, 1, 1, 1};
constexpr Color kClear{0, 0, 0, 0};

engine::Image& Decoration(Object& o, Color color, float corner = 0) {
    auto& img = o.AddComponent<engine::Image>(color, false);
    img.cornerRadius = corner;
    return img;
}

engine::Text& Label(Object& o, std::string text, float font, Color color, bool bold = true) {
    auto& t = o.AddComponent<engine::Text>(std::move(text), font, color);
    t.bold = bold;
    t.wrap = false;
    return t;
}

// Places o by a corner of its parent: mirrored ends anchor to the top-right instead of the top-left.
void PlaceAtCorner(Object& o, Vec2 offset, Vec2 size, bool fromRight) {
    o.SetAnchors({fromRight ? 1.0f : 0.0f, 0}, {fromRight ? 1.0f : 0.0f, 0});
    o.SetPivot({fromRight ? 1.0f : 0.0f, 0});
    o.SetLocalPosition({fromRight ? -offset.x : offset.x, offset.y, 0});
    o.SetSize(size);
}

struct EndParts {
    engine::Text* power;
    Object *demotivace, *hand, *horn, *plus, *immunity, *hero, *quen;
};

Object& Badge(Object& badges, const char* name, const char* glyph, Color color) {
    Object& b = badges.CreateChild(name);
    b.SetSize(v::badgeSize);
    Decoration(b, color, 5);
    Label(b.CreateChild("Glyph"), glyph, v::badgeFont, kLightText).object().Stretch();
    b.SetActive(false);
    return b;
}

// One end of a card. The second end is turned half round for the opponent; its content keeps to the
// card's screen-left side as well, which stays in view when the next card overlaps this one.
EndParts BuildEnd(Object& card, const char* name, bool second) {
    Object& end = card.CreateChild(name);
    end.SetAnchors({0, second ? 0.0f : 0.5f}, {1, second ? 0.5f : 1.0f});
    end.SetSize({0, 0});
    if (second) end.SetLocalRotation({0, 0, 180});

    EndParts parts{};
    const Vec2 at{6, 6};
    parts.hero = &end.CreateChild("Hero");
    PlaceAtCorner(*parts.hero, at, v::powerBox, second);
    Decoration(*parts.hero, v::heroPlate, v::powerBox.y / 2);
    parts.hero->SetActive(false);

    Object& power = end.CreateChild("Power");
    PlaceAtCorner(power, at, v::powerBox, second);
    parts.power = &Label(power, "0", v::powerFont, Konstanty::BLACK.ToColor());

    parts.demotivace = &end.CreateChild("Demotivace");
    PlaceAtCorner(*parts.demotivace, at, v::powerBox, second);
    Decoration(*parts.demotivace, v::demotivacePlate, 8);
    Label(parts.demotivace->CreateChild("Glyph"), "D", v::powerFont * 0.8f, kLightText).object().Stretch();
    parts.demotivace->SetActive(false);

    // Shown markers pack towards the strength; hidden ones take no room.
    Object& badges = end.CreateChild("Markers");
    PlaceAtCorner(badges, {4, at.y + v::powerBox.y + 4}, {v::cardSize.x - 8, v::badgeSize.y}, second);
    auto& row = badges.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    row.spacing = v::badgeGap;
    row.alignment = {second ? 1.0f : 0.0f, 0.5f};
    parts.hand = &Badge(badges, "Hand", "\u221E", v::bondBadge);
    parts.horn = &Badge(badges, "Horn", "P", v::beerBadge);
    parts.plus = &Badge(badges, "Plus", "+", v::plusBadge);
    parts.immunity = &Badge(badges, "Immunity", "I", v::immunityBadge);
    parts.quen = &Badge(badges, "Quen", "Q", v::quenBadge);
    return parts;
}

Object& BuildLook(Object& card, const char* name, Color color, bool shown) {
    Object& look = card.CreateChild(name);
    look.Stretch();
    auto& frame = Decoration(look, kClear, v::cardCorner);
    frame.outline = color;
    frame.outlineWidth = v::lookFrameWidth;
    Object& band = look.CreateChild("Band");
    band.SetAnchors({0, 0.5f}, {1, 0.5f});
    band.SetSize({0, 8});
    Decoration(band, color);
    look.SetActive(shown);
    return look;
}

struct EffectLook {
    VeskManager::toDrop type;
    const char* name;
    const char* rule;
    Color background;
    Color text;
};

EffectLook LookOf(VeskEffectKind kind) {
    using T = VeskManager::toDrop;
    switch (kind) {
        case VeskEffectKind::Frost:
            return {T::FRFORA, "MRÁZ", "\u21921", {0.70f, 0.88f, 1.0f, 1}, kDarkText};
        case VeskEffectKind::Fog:
            return {T::FRFORA, "MLHA", "\u21921", {0.62f, 0.64f, 0.68f, 1}, kDarkText};
        case VeskEffectKind::Rain:
            return {T::FRFORA, "DÉŠŤ", "\u21921", {0.20f, 0.40f, 0.80f, 1}, kLightText};
        case VeskEffectKind::Lezak:
            return {T::LEZAK, "LEŽÁK", "\u00D72", {0.90f, 0.62f, 0.10f, 1}, kDarkText};
        case VeskEffectKind::Rozbresk:
            return {T::ROZBRESK, "ROZBŘESK", "+1", {1.0f, 0.85f, 0.55f, 1}, kDarkText};
        case VeskEffectKind::DablovaPecka:
            return {T::DABLOVA_PECKA, "PEČKA", "\u00BD", {0.45f, 0.08f, 0.18f, 1}, kLightText};
        case VeskEffectKind::Hrom:
            return {T::HROM, "HROM", "+\u03A3", {0.30f, 0.25f, 0.55f, 1}, kLightText};
        case VeskEffectKind::Yrden:
            return {T::YRDEN, "YRDEN", "\u22121", {0.62f, 0.22f, 0.72f, 1}, kLightText};
        case VeskEffectKind::KrvavyMesic:
            return {T::KRVAVY_MESIC, "K. MĚSÍC", "\u25CF", {0.55f, 0.0f, 0.0f, 1}, kLightText};
    }
    return {T::NOTHINK, "", "", kClear, kDarkText};
}

}  // namespace

VeskManager::toDrop VeskEffectType(VeskEffectKind kind) {
    return LookOf(kind).type;
}

engine::Template VeskCardTemplate() {
    return [] {
        auto card = std::make_unique<Object>("Card");
        card->SetSize(v::cardSize);
        // The controller comes first: the score engine looks it up on every card of every recount.
        auto& controller = card->AddComponent<CardControllerVesk>();
        auto& face = card->AddComponent<engine::Image>(v::cardFace, true);
        face.cornerRadius = v::cardCorner;
        engine::Ref<CardControllerVesk> self(controller);
        card->AddComponent<engine::Button>([self] {
            if (CardControllerVesk* c = self.get()) c->OpenEdit();
        });

        controller.looks.emplace_back(BuildLook(*card, "Look0", v::lookPlayer1, true));
        controller.looks.emplace_back(BuildLook(*card, "Look1", v::lookPlayer2, false));

        EndParts first = BuildEnd(*card, "End1", false);
        controller.powerLeftText = first.power;
        controller.demotivaceLeftObject = first.demotivace;
        controller.handLeftGameObject = first.hand;
        controller.hornLeftGameObject = first.horn;
        controller.plusLeftGameObject = first.plus;
        controller.immunityLeftGameObject = first.immunity;
        controller.heroLeftGameObject = first.hero;
        controller.quenLeftGameObject = first.quen;

        EndParts second = BuildEnd(*card, "End2", true);
        controller.powerRightText = second.power;
        controller.demotivaceRightObject = second.demotivace;
        controller.handRightGameObject = second.hand;
        controller.hornRightGameObject = second.horn;
        controller.plusRightGameObject = second.plus;
        controller.immunityRightGameObject = second.immunity;
        controller.heroRightGameObject = second.hero;
        controller.quenRightGameObject = second.quen;
        return card;
    };
}

engine::Template VeskEffectTemplate(VeskEffectKind kind) {
    return [kind] {
        const EffectLook look = LookOf(kind);
        auto effect = std::make_unique<Object>("Effect");
        effect->SetSize(v::effectCell);
        auto& info = effect->AddComponent<NewObjectInfoVesk>();
        info.type = look.type;
        auto& tile = effect->AddComponent<engine::Image>(look.background, true);
        tile.cornerRadius = 8;
        engine::Ref<NewObjectInfoVesk> self(info);
        effect->AddComponent<engine::Button>([self] {
            if (NewObjectInfoVesk* i = self.get()) i->DestroySelf();
        });

        Object& rule = effect->CreateChild("Rule");
        rule.SetAnchors({0, 0}, {1, 0.6f});
        rule.SetSize({0, 0});
        Label(rule, look.rule, v::effectRuleFont, look.text);
        Object& name = effect->CreateChild("Name");
        name.SetAnchors({0, 0.6f}, {1, 1});
        name.SetSize({0, 0});
        Label(name, look.name, v::effectNameFont, look.text);
        return effect;
    };
}
