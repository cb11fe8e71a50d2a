/*
 * Supplies the templates from which the variant board's cards and effect objects are made; each
 * call of a template builds a new object and passes it to the caller. VeskCardTemplate puts two
 * looks and two ends on a card, the second end turned, and copies the parts that BuildEnd returns
 * into the controller's left and right fields. Effect objects take their type, texts and colours
 * from LookOf. VeskEffectType reads the same table, so the type it gives for a kind is the one the
 * object carries.
 */
#include "design/board_variant/VeskTemplates.h"

#include <string>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "design/board_variant/VeskValues.h"
#include "design/cards/CardParts.h"

namespace cv = CardValues;
using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

// A variant card: 112 x 214, each end one half of it.
constexpr Vec2 kCardSize = VeskValues::cardSize;
// 214 / 2 = 107 units for each end, so the two meet at the card's middle.
constexpr float kEndHeight = kCardSize.y / 2;
// The number column less an inset on both sides, which centres the box in the column when it
// starts at kPowerAt.
constexpr Vec2 kPowerBox{cv::numberColumn - 2 * cv::columnInset, 40};
constexpr Vec2 kPowerAt{cv::columnInset, 6};
// Follows the strength box: 6 + 40 + 2 = 48 units from the end's edge. A taller box pushes the
// markers down with it.
constexpr Vec2 kMarkersAt{cv::columnInset, kPowerAt.y + kPowerBox.y + 2};
constexpr float kMiddleBand = 8;
constexpr float kQuenRing = 4;
constexpr float kEffectRuleFont = 30;

constexpr Color kHeroPlate{0.45f, 0.30f, 0.05f, 1};
constexpr Color kDemotivacePlate{0.35f, 0.12f, 0.47f, 1};
constexpr Color kImmunityMarker{0.20f, 0.45f, 0.80f, 1};
constexpr Color kQuenRingColour{0.55f, 0.20f, 0.65f, 1};

// What the controller needs from one end. The card's tree owns the objects; BuildEnd sets every
// pointer before it returns.
struct EndParts {
    engine::Text* power;
    Object *ground, *demotivace, *hand, *horn, *plus, *immunity, *hero, *quen;
};

// One end of a card, in the number column: the strength (on the hero's plate, inside Quen's ring) and under
// it the markers of the other flags. A demotivated card shows its letter in the strength's place.
EndParts BuildEnd(Object& card, const char* name, bool turned) {
    Object& end = cards::End(card, name, kEndHeight, turned);
    const kit::Placement powerPlace = cards::InColumn(kPowerAt, kPowerBox, turned);

    EndParts parts{};
    // The order of creation is the order of drawing. The ground and the hero's plate come before
    // the strength, so the number stays readable on them; the ring and the demotivated plate come
    // after it and lie on top.
    parts.ground = &cards::PowerGround(end, powerPlace);
    parts.hero = &kit::Box(
        end, {.name = "Hero", .place = powerPlace, .colour = kHeroPlate, .corner = kPowerBox.y / 2});
    parts.hero->SetActive(false);
    parts.power = &cards::Power(end, powerPlace);
    // The fill is clear, so the box draws just its outline and the strength shows through. With a
    // solid colour it would hide the number.
    parts.quen = &kit::Box(end, {.name = "Quen",
                                 .place = powerPlace,
                                 .colour = cv::clear,
                                 .corner = 8,
                                 .outline = kQuenRingColour,
                                 .outlineWidth = kQuenRing});
    parts.quen->SetActive(false);
    // Opaque and in the same place as the strength, so showing it is enough to cover the number;
    // the text underneath can keep its value.
    parts.demotivace =
        &kit::Plate(end,
                    {.name = "Demotivace",
                     .place = powerPlace,
                     .text = "D",
                     .colour = kDemotivacePlate,
                     .corner = 8,
                     .textStyle = {.fontSize = cv::powerGlyphFont, .colour = cv::lightText, .bold = true},
                     .startsHidden = true})
             .object;

    Object& markers = cards::Markers(end, kMarkersAt, cv::markerCell, 2, turned);
    parts.hand = &cards::Marker(markers, "Hand", "\u221E", cv::bondMarker);
    parts.horn = &cards::Marker(markers, "Horn", "P", cv::doublingMarker);
    parts.plus = &cards::Marker(markers, "Plus", "+", cv::plusMarker);
    parts.immunity = &cards::Marker(markers, "Immunity", "I", kImmunityMarker);
    return parts;
}

// The band is a child of the look, so it appears and disappears with it. It crosses the card at
// half height, where the two ends meet.
Object& BuildLook(Object& card, const char* name, Color colour, bool shown) {
    Object& look = cards::Look(card, name, colour, shown);
    kit::Box(look, {.name = "Band",
                    .place = {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, kMiddleBand}},
                    .colour = colour});
    return look;
}

// The texts point to string literals, so a look can be copied and kept freely.
struct EffectLook {
    VeskManager::toDrop type;
    const char* name;
    const char* rule;
    Color background;
    Color text;
};

// The one table of effect looks. A new kind needs a case here; without one it falls through to the
// last return and becomes a colourless object with empty texts and the type NOTHINK.
EffectLook LookOf(VeskEffectKind kind) {
    using T = VeskManager::toDrop;
    const Color dark = cv::darkText, light = cv::lightText;
    switch (kind) {
        case VeskEffectKind::Frost:
            return {T::FRFORA, "MRÁZ", "\u21921", {0.70f, 0.88f, 1.0f, 1}, dark};
        case VeskEffectKind::Fog:
            return {T::FRFORA, "MLHA", "\u21921", {0.62f, 0.64f, 0.68f, 1}, dark};
        case VeskEffectKind::Rain:
            return {T::FRFORA, "DÉŠŤ", "\u21921", {0.20f, 0.40f, 0.80f, 1}, light};
        case VeskEffectKind::Lezak:
            return {T::LEZAK, "LEŽÁK", "\u00D72", {0.90f, 0.62f, 0.10f, 1}, dark};
        case VeskEffectKind::Rozbresk:
            return {T::ROZBRESK, "ROZBŘ.", "+1", {1.0f, 0.85f, 0.55f, 1}, dark};
        case VeskEffectKind::DablovaPecka:
            return {T::DABLOVA_PECKA, "PEČKA", "\u00BD", {0.45f, 0.08f, 0.18f, 1}, light};
        case VeskEffectKind::Hrom:
            return {T::HROM, "HROM", "+\u03A3", {0.30f, 0.25f, 0.55f, 1}, light};
        case VeskEffectKind::Yrden:
            return {T::YRDEN, "YRDEN", "\u22121", {0.62f, 0.22f, 0.72f, 1}, light};
        case VeskEffectKind::KrvavyMesic:
            return {T::KRVAVY_MESIC, "MĚSÍC", "\u25CF", {0.55f, 0.0f, 0.0f, 1}, light};
    }
    return {T::NOTHINK, "", "", cv::clear, dark};
}

}  // namespace

// Works one way only: Frost, Fog and Rain all give FRFORA, so a kind cannot be recovered from its
// type.
VeskManager::toDrop VeskEffectType(VeskEffectKind kind) {
    return LookOf(kind).type;
}

engine::Template VeskCardTemplate() {
    return [] {
        auto [card, controller] = cards::Card<CardControllerVesk>(kCardSize);
        // The order of the two calls sets the index of each look in the controller. The first
        // starts shown and the second hidden, so a new card looks like player 1's until the look
        // is switched.
        controller.looks.emplace_back(BuildLook(*card, "Look0", cv::lookPlayer1, true));
        controller.looks.emplace_back(BuildLook(*card, "Look1", cv::lookPlayer2, false));

        // End1 feeds the left fields and End2 the right ones. A part added to EndParts has to be
        // copied in both blocks, or one end of the card will not follow its flag.
        EndParts first = BuildEnd(*card, "End1", false);
        controller.powerLeftText = first.power;
        controller.powerLeftGround = first.ground;
        controller.demotivaceLeftObject = first.demotivace;
        controller.handLeftGameObject = first.hand;
        controller.hornLeftGameObject = first.horn;
        controller.plusLeftGameObject = first.plus;
        controller.immunityLeftGameObject = first.immunity;
        controller.heroLeftGameObject = first.hero;
        controller.quenLeftGameObject = first.quen;

        EndParts second = BuildEnd(*card, "End2", true);
        controller.powerRightText = second.power;
        controller.powerRightGround = second.ground;
        controller.demotivaceRightObject = second.demotivace;
        controller.handRightGameObject = second.hand;
        controller.hornRightGameObject = second.horn;
        controller.plusRightGameObject = second.plus;
        controller.immunityRightGameObject = second.immunity;
        controller.heroRightGameObject = second.hero;
        controller.quenRightGameObject = second.quen;
        // card is a structured binding, which a plain return does not move from, so the move is
        // spelled out.
        return std::move(card);
    };
}

engine::Template VeskEffectTemplate(VeskEffectKind kind) {
    // The kind is captured by value, because the template is called after this function has
    // returned.
    return [kind] {
        const EffectLook look = LookOf(kind);
        auto effect = cards::Effect<NewObjectInfoVesk>(VeskValues::effectCell, look.type, look.background);
        // The rule above, the name below.
        kit::Label(*effect.object,
                   {.name = "Rule",
                    .place = {.anchorMin = {0, 0}, .anchorMax = {1, 0.55f}, .size = {0, 0}},
                    .text = look.rule,
                    .style = {.fontSize = kEffectRuleFont, .colour = look.text, .bold = true}});
        // The split at 0.55 must match the rule's lower anchor above. In a cell 110 units high the
        // rule gets 60.5 and the name 49.5.
        cards::EffectName(*effect.object, {.anchorMin = {0, 0.55f}, .anchorMax = {1, 1}, .size = {0, 0}},
                          look.name, look.text);
        // object is a member of a local, which a return does not move by itself either.
        return std::move(effect.object);
    };
}
