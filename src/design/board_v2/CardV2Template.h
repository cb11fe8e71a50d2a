#pragma once

#include "board_v2/CardControllerV2.h"
#include "board_v2/DragController.h"
#include "board_v2/GameManagerV2.h"
#include "engine/Object.h"

// A card of the second-generation board: its values in a left and a right group (the right one turned for
// the opponent), look 0 for player 1 and look 1 for player 2, draggable on its manager's board. Only the
// card's own image takes the pointer, so a lifted card never hides what lies below it.
engine::Template CardV2Template(engine::Ref<GameManagerV2> manager);

// What a placed card is made of.
struct CardV2Parts {
    engine::Object* object = nullptr;
    CardControllerV2* card = nullptr;
    DragController* drag = nullptr;
};
// A card from the template as the last child of parent.
CardV2Parts PlaceCardV2(engine::Object& parent, GameManagerV2& manager);
