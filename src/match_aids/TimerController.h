#pragma once

#include "match_aids/Countdown.h"

// The deck-building countdown of the tournament set-up. It only counts; the tournament moves on through its
// own button, and the panel is shown and hidden by the tournament.
class TimerController : public Countdown {
  public:
    // --- set in the screen design ---
    float defaultTime = 0;  // seconds every countdown starts from

    // Loads defaultTime, shows it, and leaves the countdown stopped.
    void Initialize();
    void StartClock();
    void OnClickDone();
};
