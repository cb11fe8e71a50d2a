#pragma once

#include "engine/Object.h"

class CoinFlipManager;
class TimerBetwennRoundsController;
class TimerController;
class TimerManager;
class VeskManager;

// What the variant board's match aids are made of, for whoever binds to them.
struct VeskMatchAids {
    TimerManager& clock;                      // the chess clock, hidden until a timed match
    TimerBetwennRoundsController& countdown;  // the countdown panel before and between rounds, hidden
    CoinFlipManager& coin;                    // the coin panel over the whole page
};

// The chess clock fills `clockArea` (the room the board leaves it between both players' totals); the
// countdown panel and the coin panel cover `veskPage`.
VeskMatchAids BuildVeskMatchAids(engine::Object& veskPage, engine::Object& clockArea);
// The variant match flow's references to its aids and its times.
void BindVeskMatchAids(VeskManager& manager, const VeskMatchAids& aids);

// The classic board's coin panel, over the whole page. It has no clock to tell.
CoinFlipManager& BuildKardelCoinPanel(engine::Object& kardelPage);

// A deck-building countdown panel ("DeckCountdown") under parent, hidden until the tournament shows it.
TimerController& BuildDeckBuildingCountdown(engine::Object& parent);
