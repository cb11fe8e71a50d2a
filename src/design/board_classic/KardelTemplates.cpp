#include "design/board_classic/KardelTemplates.h"

#include <string>

#include "board_classic/CardController.h"
#include "board_classic/NewObjectInfo.h"
#include "design/board_classic/KardelValues.h"
#include "design/cards/CardParts.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace cv = CardValues;
using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

// A classic card: 110 x 211. Its number column holds, from the top, the opponent's end (turned), the base
// strength and the owner's end; the four flag icons stand beside the base strength.
constexpr Vec2 kCardSize = KardelValues::cardSize;
constexpr Vec2 kPowerBox{cv::numberColumn - 2 * cv::columnInset, 34};
constexpr Vec2 kPowerAt{cv::columnInset, 2};
constexpr Vec2 kMarkersAt{cv::columnInset, kPowerAt.y + kPowerBox.y + 1};
// The strength, then two lines of markers, clear of the frame at the card's edge.
constexpr float kEndHeight = kMarkersAt.y + 2 * cv::lowMarkerCell.y + cv::markerGap + cv::lookFrameWidth + 4;
constexpr float kBasePowerFont = kit::kMinReadableFont;
constexpr Color kBasePowerText{0.35f, 0.35f, 0.38f, 1};
constexpr Color kLookNeutral{0.45f, 0.45f, 0.45f, 1};
constexpr float kEffectTileCorner = 10;
constexpr Vec2 kEffectIcon{100, 100};

struct GroupParts {
    engine::Text* power;
    Object *ground, *hand, *horn, *plus;
};

// One end of the card: the current strength and under it the markers of the flags that are set.
GroupParts BuildGroup(Object& card, const char* name, bool turned) {
    Object& end = cards::End(card, name, kEndHeight, turned);
    GroupParts parts{};
    // The owner's end reads from the card's middle down to its edge, the opponent's likewise once turned.
    parts.ground = &cards::PowerGround(end, cards::InColumn(kPowerAt, kPowerBox, turned));
    parts.power = &cards::Power(end, cards::InColumn(kPowerAt, kPowerBox, turned));
    Object& markers = cards::Markers(end, kMarkersAt, cv::lowMarkerCell, 2, turned);
    parts.hand = &cards::Marker(markers, "Hand", "\u221E", cv::bondMarker, cv::lowMarkerCell);
    parts.horn = &cards::Marker(markers, "Horn", "R", cv::doublingMarker, cv::lowMarkerCell);
    parts.plus = &cards::Marker(markers, "Plus", "+", cv::plusMarker, cv::lowMarkerCell);
    return parts;
}

struct EffectLook {
    KardelManager::toDrop type;
    const char* name;
    const char* picture;
    Color tile;
};

EffectLook LookOf(KardelEffectKind kind) {
    using T = KardelManager::toDrop;
    switch (kind) {
        case KardelEffectKind::Frost:
            return {T::FrFoRa, "MRÁZ", KardelValues::pictureFrost, {0.24f, 0.42f, 0.62f, 1}};
        case KardelEffectKind::Fog:
            return {T::FrFoRa, "MLHA", KardelValues::pictureFog, {0.42f, 0.44f, 0.50f, 1}};
        case KardelEffectKind::Rain:
            return {T::FrFoRa, "DÉŠŤ", KardelValues::pictureRain, {0.14f, 0.26f, 0.52f, 1}};
        case KardelEffectKind::Horn:
            return {T::horn, "ROH ×2", KardelValues::pictureHorn, {0.45f, 0.28f, 0.06f, 1}};
    }
    return {T::nothink, "", "", cv::clear};
}

}  // namespace

engine::Template KardelCardTemplate() {
    return [] {
        auto [card, controller] = cards::Card<CardController>(kCardSize);
        controller.looks.emplace_back(cards::Look(*card, "Look0", kLookNeutral, true));
        controller.looks.emplace_back(cards::Look(*card, "Look1", cv::lookPlayer1, false));
        controller.looks.emplace_back(cards::Look(*card, "Look2", cv::lookPlayer2, false));

        GroupParts left = BuildGroup(*card, "Left", false);
        controller.powerLeftText = left.power;
        controller.powerLeftGround = left.ground;
        controller.handLeftGameObject = left.hand;
        controller.hornLeftGameObject = left.horn;
        controller.plusLeftGameObject = left.plus;
        GroupParts right = BuildGroup(*card, "Right", true);
        controller.powerRightText = right.power;
        controller.powerRightGround = right.ground;
        controller.handRightGameObject = right.hand;
        controller.hornRightGameObject = right.horn;
        controller.plusRightGameObject = right.plus;

        // The middle band, between the two ends: the base strength in the column, the flag icons beside it.
        Object& middle = card->CreateChild("Base");
        kit::Apply(
            middle,
            {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, kCardSize.y - 2 * kEndHeight}});
        controller.powerText = kit::Label(
            middle, {.name = "BasePower",
                     .place = kit::At({0, 0.5f}, {kPowerBox.x, kCardSize.y - 2 * kEndHeight},
                                      {cv::columnInset, 0, 0}),
                     .text = "0",
                     .style = {.fontSize = kBasePowerFont, .colour = kBasePowerText, .bold = true}});
        Object& flags = middle.CreateChild("Flags");
        const Vec2 flagsSize{cv::markerCell.x, 4 * cv::markerCell.y + 3 * cv::markerGap};
        kit::Apply(flags, kit::At({1, 0.5f}, flagsSize,
                                  {-(kCardSize.x - cv::numberColumn - flagsSize.x) / 2, 0, 0}));
        auto& line = flags.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
        line.spacing = cv::markerGap;
        line.alignment = {0.5f, 0.5f};
        const Color off = Konstanty::BLACK.ToColor();
        auto flag = [&](engine::Ref<Object>& icon, engine::Ref<engine::Text>& glyph, const char* name,
                        const char* mark) {
            kit::PlateParts parts = cards::MarkerParts(flags, name, mark, off, cv::markerCell, false);
            icon = parts.object;
            glyph = parts.text;
        };
        flag(controller.heroGameObject, controller.heroGlyph, "Hero", "H");
        flag(controller.handGameObject, controller.handGlyph, "Hand", "\u221E");
        flag(controller.hornGameObject, controller.hornGlyph, "Horn", "R");
        flag(controller.plusGameObject, controller.plusGlyph, "Plus", "+");
        return std::move(card);
    };
}

engine::Template KardelEffectTemplate(KardelEffectKind kind) {
    return [kind] {
        const EffectLook look = LookOf(kind);
        auto effect =
            cards::Effect<NewObjectInfo>(KardelValues::effectCell, look.type, look.tile, kEffectTileCorner);
        kit::Box(
            *effect.object,
            {.name = "Icon", .place = kit::At({0.5f, 0}, kEffectIcon, {0, 14, 0}), .colour = cv::lightText})
            .image()
            ->picture = look.picture;
        // On a short row the tile is lower than icon and name together: the name keeps a ground of the tile's
        // colour over the icon's foot.
        kit::Box(*effect.object,
                 {.name = "NameGround", .place = kit::BottomBand(10, 60), .colour = look.tile});
        cards::EffectName(*effect.object, kit::BottomBand(10, 60), look.name, cv::lightText);
        return std::move(effect.object);
    };
}
