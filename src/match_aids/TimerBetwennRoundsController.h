#pragma once

#include "common/Konstanty.h"
#include "match_aids/Countdown.h"

// The countdown of a timed variant match, before the first round and between rounds. Its done button lets
// the match flow start the next round.
class TimerBetwennRoundsController : public Countdown {
  public:
    // --- set in the screen design ---
    // Name the round the countdown leads to ("Kolo 2/3"), one for each side of the table.
    std::vector<engine::Ref<engine::Text>> textsRound;

    // The round that follows a countdown step of the match flow, 1 to 3; 0 for a step that is none.
    static int ComingRound(Konstanty::GameState state);

    // Text "00:00", panel hidden; once, when the variant board is created.
    void Initialize();
    // Shows the panel and starts counting from `seconds`; the text follows with the next frame.
    void InitTimer(float seconds);
    // Stops, tells the match flow that the countdown is over (whatever its state), hides the panel.
    void OnClickDone();
};
