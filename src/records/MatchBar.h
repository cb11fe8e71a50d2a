#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "records/MatchStanding.h"

// The variant board's match bar: on each player's side the round being played, his rounds won as marks
// and, in a timed match, its flag. It shows what it is handed; the design hands it the match's standing
// whenever that changes.
class MatchBar : public engine::Component {
  public:
    struct Side {
        engine::Ref<engine::Text> round;
        std::array<engine::Ref<engine::Image>, 3> marks;  // filled from the first, one per round won
        engine::Ref<engine::Object> timedFlag;
    };
    // --- set in the screen design ---
    std::array<Side, 2> sides;  // player 1's, player 2's
    engine::Color wonMark{1, 1, 1, 1};
    engine::Color openMark{0, 0, 0, 0};

    void Show(const MatchStanding& standing);
};
