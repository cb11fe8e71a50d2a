#pragma once

#include "engine/Component.h"

// The component of a card object on the variant board.
class CardControllerVesk : public engine::Behaviour {};
