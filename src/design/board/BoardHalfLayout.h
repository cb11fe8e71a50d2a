#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// Keeps the three rows of a player's half inside it at any screen height. A row takes its third of what the
// half's gaps leave, but never more than the ideal row (a tall half's rows are spread by the row-gap helper
// instead); on a short half the rows shrink, and the cards of a row too short for them shrink with it, so
// that they still span the row's width and stay inside it.
//
// It fits the rows once per frame: a half that became taller or shorter (the screen changed shape) is right
// in the same frame, and a frame in which nothing changed writes nothing.
class BoardHalfLayout : public engine::Behaviour {
  public:
    struct Row {
        engine::Ref<engine::Object> strip;  // the row's container, a child of the half
        engine::Ref<engine::Object> cards;  // its row object, anchored at the strip's left middle
    };
    std::array<Row, 3> rows;
    float cardsLeft = 0, cardsRight = 0;  // the row object's room from the strip's left and right edges
    float cardHeight = 0;                 // a card at full size

    void OnFrame() override { Fit(); }
    void Fit();
};
