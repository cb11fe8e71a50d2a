#include "design/board_v2/CardV2Template.h"

#include <memory>
#include <string>

#include "design/board_v2/BoardV2Values.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = BoardV2Values;
using engine::Color;
using engine::Object;
using engine::Ref;

namespace {

engine::Image& Plate(Object& o, Color color, float corner) {
    auto& image = o.AddComponent<engine::Image>(color, false);
    image.cornerRadius = corner;
    return image;
}

engine::Text& Caption(Object& o, const char* text, float font, Color color) {
    auto& label = o.AddComponent<engine::Text>(text, font, color);
    label.bold = true;
    label.wrap = false;
    return label;
}

// The strength, the hero plate behind it and the demotivation mark share one box at the group's top.
Object& PowerBox(Object& group, const char* name) {
    Object& box = group.CreateChild(name);
    box.SetAnchors({0.5f, 0}, {0.5f, 0});
    box.SetPivot({0.5f, 0});
    box.SetLocalPosition({0, v::powerTop, 0});
    box.SetSize(v::powerBox);
    return box;
}

Object& Icon(Object& icons, const char* name, const char* glyph, Color color) {
    Object& icon = icons.CreateChild(name);
    icon.SetSize(v::icon);
    Plate(icon, color, 5);
    Object& mark = icon.CreateChild("Glyph");
    mark.Stretch();
    Caption(mark, glyph, v::iconFont, v::lightText);
    icon.SetActive(false);
    return icon;
}

// The controller's references to one group's parts.
struct GroupSlots {
    Ref<engine::Text>& power;
    Ref<Object>& demotivace;
    Ref<Object>& hand;
    Ref<Object>& horn;
    Ref<Object>& plus;
    Ref<Object>& immunity;
    Ref<Object>& hero;
    Ref<Object>& quen;
};

// One half of the card. Both halves show the same; the right one is turned half round, so that the player
// across the table reads it upright.
void BuildGroup(Object& card, const char* name, bool right, const GroupSlots& slots) {
    Object& group = card.CreateChild(name);
    group.SetAnchors({right ? 0.5f : 0.0f, 0}, {right ? 1.0f : 0.5f, 1});
    group.SetSize({0, 0});
    if (right) group.SetLocalRotation({0, 0, 180});

    Object& hero = PowerBox(group, "Hero");
    Plate(hero, v::heroPlate, v::powerBox.y / 2);
    hero.SetActive(false);
    slots.hero = hero;
    slots.power = Caption(PowerBox(group, "Power"), "0", v::powerFont, Konstanty::BLACK.ToColor());
    Object& demotivace = PowerBox(group, "Demotivace");
    Plate(demotivace, v::demotivacePlate, 8);
    Object& mark = demotivace.CreateChild("Glyph");
    mark.Stretch();
    Caption(mark, "D", v::powerFont * 0.8f, v::lightText);
    demotivace.SetActive(false);
    slots.demotivace = demotivace;

    // Shown icons gather under the strength; hidden ones take no room.
    Object& icons = group.CreateChild("Icons");
    icons.SetAnchors({0, 0}, {1, 1});
    icons.SetSize({-8, -v::iconsTop});
    icons.SetLocalPosition({0, v::iconsTop / 2, 0});
    auto& grid = icons.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    grid.cellSize = v::icon;
    grid.columns = 3;
    grid.spacing = grid.spacingY = v::iconGap;
    grid.alignment = {0.5f, 0};
    slots.hand = Icon(icons, "Hand", "\u221E", v::handIcon);
    slots.horn = Icon(icons, "Horn", "P", v::lezakIcon);
    slots.plus = Icon(icons, "Plus", "+", v::plusIcon);
    slots.immunity = Icon(icons, "Immunity", "I", v::immunityIcon);
    slots.quen = Icon(icons, "Quen", "Q", v::quenIcon);
}

// A player's appearance: a frame in his colour and a divider between the two groups.
Object& BuildLook(Object& card, const char* name, Color color) {
    Object& look = card.CreateChild(name);
    look.Stretch();
    auto& frame = Plate(look, {0, 0, 0, 0}, v::cardCorner);
    frame.outline = color;
    frame.outlineWidth = v::lookFrameWidth;
    Object& divider = look.CreateChild("Divider");
    divider.SetAnchors({0.5f, 0}, {0.5f, 1});
    divider.SetSize({v::lookDivider, -2 * v::lookFrameWidth});
    Plate(divider, color, 0);
    return look;
}

}  // namespace

engine::Template CardV2Template(Ref<GameManagerV2> manager) {
    return [manager] {
        auto card = std::make_unique<Object>("CardV2");
        auto& controller = card->AddComponent<CardControllerV2>(manager.get());
        auto& drag = card->AddComponent<DragController>();
        drag.gameManager = manager;
        drag.objectToDrop = Konstanty::ObjectToDrop::EXISTING_CARD;
        card->AddComponent<engine::Image>(v::cardFace, true).cornerRadius = v::cardCorner;
        Ref<CardControllerV2> self(controller);
        card->AddComponent<engine::Button>([self] {
            if (CardControllerV2* c = self.get()) c->OnCLickOpenEdit();
        });
        controller.SetSize(v::cardSize);

        controller.looks.emplace_back(BuildLook(*card, "Look0", v::lookPlayer1));
        controller.looks.emplace_back(BuildLook(*card, "Look1", v::lookPlayer2));
        controller.SetLook(Konstanty::Player_enum::PLAYER_1);

        CardControllerV2& c = controller;
        BuildGroup(
            *card, "LeftGroup", false,
            {c.powerLeftText, c.demotivaceLeftObject, c.handLeftGameObject, c.hornLeftGameObject,
             c.plusLeftGameObject, c.immunityLeftGameObject, c.heroLeftGameObject, c.quenLeftGameObject});
        BuildGroup(
            *card, "RightGroup", true,
            {c.powerRightText, c.demotivaceRightObject, c.handRightGameObject, c.hornRightGameObject,
             c.plusRightGameObject, c.immunityRightGameObject, c.heroRightGameObject, c.quenRightGameObject});
        return card;
    };
}

CardV2Parts PlaceCardV2(Object& parent, GameManagerV2& manager) {
    Object& o = engine::Instantiate(CardV2Template(manager), parent);
    return {&o, o.GetComponent<CardControllerV2>(), o.GetComponent<DragController>()};
}
