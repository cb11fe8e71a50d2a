/*
 * Builds a card object in code and wires its parts into its CardControllerV2. BuildCard does the
 * work for both entry points: it adds the controller, the drag behaviour and the click button,
 * then the two player looks, then the left and right groups. BuildGroup writes the parts it makes
 * straight into the controller's fields through GroupSlots. CardV2Template wraps this as a
 * reusable factory, while PlaceCardV2 runs it once under a parent and hands back pointers to the
 * parts.
 */
#include "design/board_v2/CardV2Template.h"

#include <memory>
#include <string>

#include "design/board_v2/BoardV2Values.h"
#include "design/kit/Widgets.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = BoardV2Values;
using engine::Color;
using engine::Object;
using engine::Ref;

namespace {

// The strength, the hero plate behind it and the demotivation mark share one box at the group's top.
kit::Placement PowerBox() {
    // Anchored to the group's top centre, the box spans 8 to 66 below the top edge, which leaves 8
    // units before the icons start at 74.
    return kit::At({0.5f, 0}, v::powerBox, {0, v::powerTop, 0});
}

Object& Icon(Object& icons, const char* name, const char* glyph, Color color) {
    return kit::Plate(icons, {.name = name,
                              .place = kit::Centred(v::icon),
                              .text = glyph,
                              .colour = color,
                              .corner = 5,
                              .textStyle = {.fontSize = v::iconFont, .colour = v::lightText, .bold = true},
                              .startsHidden = true})
        .object;
}

// The controller's references to one group's parts.
struct GroupSlots {
    // These refer to the controller's own fields, so assigning to one sets the controller
    // directly. BuildCard fills the struct by position and seven of the eight fields have the same
    // type, so a swapped pair would still compile and show the wrong mark.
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
    // Size 0 between these anchors means exactly half of the card: 100 wide on a card of 200.
    kit::Apply(
        group,
        {.anchorMin = {right ? 0.5f : 0.0f, 0}, .anchorMax = {right ? 1.0f : 0.5f, 1}, .size = {0, 0}});
    if (right) group.SetLocalRotation({0, 0, 180});

    // Made before the strength label so that the plate lies behind the number; a radius of half
    // the height, 29 of 58, rounds its ends fully.
    Object& hero = kit::Box(
        group, {.name = "Hero", .place = PowerBox(), .colour = v::heroPlate, .corner = v::powerBox.y / 2});
    hero.SetActive(false);
    slots.hero = hero;
    slots.power = kit::Label(group, {.name = "Power",
                                     .place = PowerBox(),
                                     .text = "0",
                                     .style = {.fontSize = v::powerFont, .bold = true}});
    // Made after the strength and in the same box, so it covers the number when shown.
    slots.demotivace =
        kit::Plate(group,
                   {.name = "Demotivace",
                    .place = PowerBox(),
                    .text = "D",
                    .colour = v::demotivacePlate,
                    .corner = 8,
                    .textStyle = {.fontSize = v::powerFont * 0.8f, .colour = v::lightText, .bold = true},
                    .startsHidden = true})
            .object;

    // Shown icons gather under the strength; hidden ones take no room.
    Object& icons = group.CreateChild("Icons");
    kit::Apply(icons, kit::Filling({4, v::iconsTop, 4, 0}));
    auto& grid = icons.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    // Three columns take 3 * 26 + 2 * 3 = 84 of the 92 units between the side margins. Five icons
    // need at most two rows, 2 * 30 + 3 = 63, which end at 137 of the card's height of 150.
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
    kit::Apply(look, kit::Filling());
    engine::Image& frame = kit::Paint(look, Color{0, 0, 0, 0}, v::cardCorner);
    frame.outline = color;
    frame.outlineWidth = v::lookFrameWidth;
    // Stretched over the card's height, the negative size shortens the divider by the frame at
    // both ends: 150 - 2 * 5 = 140.
    kit::Box(look, {.name = "Divider",
                    .place = {.anchorMin = {0.5f, 0},
                              .anchorMax = {0.5f, 1},
                              .size = {v::lookDivider, -2 * v::lookFrameWidth}},
                    .colour = color});
    return look;
}

// The card's parts on `card`, bound to each other and to the board's manager.
CardV2Parts BuildCard(Object& card, Ref<GameManagerV2> manager) {
    auto& controller = card.AddComponent<CardControllerV2>(manager.get());
    auto& drag = card.AddComponent<DragController>();
    drag.gameManager = manager;
    drag.objectToDrop = Konstanty::ObjectToDrop::EXISTING_CARD;
    kit::Paint(card, v::cardFace, v::cardCorner, true);
    Ref<CardControllerV2> self(controller);
    // The handler holds a Ref instead of the controller's address, so a click after the controller
    // is gone does nothing.
    card.AddComponent<engine::Button>([self] {
        if (CardControllerV2* c = self.get()) c->OnCLickOpenEdit();
    });
    controller.SetSize(v::cardSize);

    // The position in the list is the look's index, so these two lines must keep their order; both
    // looks are in before SetLook is called.
    controller.looks.emplace_back(BuildLook(card, "Look0", v::lookPlayer1));
    controller.looks.emplace_back(BuildLook(card, "Look1", v::lookPlayer2));
    controller.SetLook(Konstanty::Player_enum::PLAYER_1);

    CardControllerV2& c = controller;
    BuildGroup(card, "LeftGroup", false,
               {c.powerLeftText, c.demotivaceLeftObject, c.handLeftGameObject, c.hornLeftGameObject,
                c.plusLeftGameObject, c.immunityLeftGameObject, c.heroLeftGameObject, c.quenLeftGameObject});
    BuildGroup(
        card, "RightGroup", true,
        {c.powerRightText, c.demotivaceRightObject, c.handRightGameObject, c.hornRightGameObject,
         c.plusRightGameObject, c.immunityRightGameObject, c.heroRightGameObject, c.quenRightGameObject});
    return {&card, &controller, &drag};
}

}  // namespace

engine::Template CardV2Template(Ref<GameManagerV2> manager) {
    // The manager is looked up each time the template is called, not when it is made.
    return [manager] {
        auto card = std::make_unique<Object>("CardV2");
        BuildCard(*card, manager);
        return card;
    };
}

CardV2Parts PlaceCardV2(Object& parent, GameManagerV2& manager) {
    CardV2Parts parts{};
    // The result leaves the factory through the captured parts, so this relies on Instantiate
    // calling it before returning. The pointers stay valid when ownership of the card moves on,
    // because the object itself stays where it is, but they do not own it.
    engine::Instantiate(
        [&parts, ref = Ref<GameManagerV2>(manager)] {
            auto card = std::make_unique<Object>("CardV2");
            parts = BuildCard(*card, ref);
            return card;
        },
        parent);
    return parts;
}
