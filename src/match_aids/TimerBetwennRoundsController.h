#pragma once

#include "match_aids/Countdown.h"

// The countdown of a timed variant match, before the first round and between rounds. Its done button lets
// the match flow start the next round.
class TimerBetwennRoundsController : public Countdown {
  public:
    // Text "00:00", panel hidden; once, when the variant board is created.
    void Initialize();
    // Shows the panel and starts counting from `seconds`; the text follows with the next frame.
    void InitTimer(float seconds);
    // Stops, tells the match flow that the countdown is over (whatever its state), hides the panel.
    void OnClickDone();
};
