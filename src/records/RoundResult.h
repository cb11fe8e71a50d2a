#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "records/MatchStanding.h"

// The short result of an ended round, on each player's side: the round, both totals (the higher one
// marked) and who took it. It stands over the cleared board until a tap or for `shownSeconds`, and goes
// as soon as the match moves past that round (a new match, the record handed over).
class RoundResult : public engine::Behaviour {
  public:
    struct Side {
        engine::Ref<engine::Text> title;
        std::array<engine::Ref<engine::Text>, 2> totals;
        std::array<engine::Ref<engine::Image>, 2> plates;  // behind each total
        engine::Ref<engine::Text> verdict;
    };
    // --- set in the screen design ---
    engine::Ref<engine::Object> panel;
    std::array<Side, 2> sides;  // player 1's, player 2's
    engine::Color leadPlate{1, 1, 1, 1};
    engine::Color plainPlate{0, 0, 0, 0};
    float shownSeconds = 5;

    void Show(int round, int total1, int total2);
    void Close();
    // Closes once the record counts another round than the one shown.
    void Follow(const MatchStanding& standing);
    bool IsShown() const { return panel && panel->activeSelf(); }

  private:
    engine::Routine CloseAfter(float seconds);
    void Hide();
    int shownRound = 0;
};
