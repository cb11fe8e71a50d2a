#pragma once

#include "common/Konstanty.h"

// The match aids' tunable numbers. Times are seconds.
namespace MatchAidsValues {

// Thinking time of each player for a whole timed match (up to three rounds): 20 minutes, which leaves
// a full three-round match about an hour of play including the countdowns.
inline constexpr float timeOfEachPlayer = 20 * 60;
// Before the first round of a timed match: two minutes to shuffle, draw and exchange cards.
inline constexpr float timeBeforeGame = 2 * 60;
// Between rounds there is less to do: a minute and a half.
inline constexpr float timeBetweenGame = 90;
// Deck-building countdown of a tournament match: 15 minutes.
inline constexpr float defaultTime = 15 * 60;

// Minimum spin steps of a toss (a step is 0.03 s): 100 steps are 3 s for player 2 and 3.6 s for player 1
// before the coin may land. At least 10, or the spin never slows down.
inline constexpr int time30forSec = 100;
// Degrees per spin step at the start: 30 degrees every 0.03 s is 2.8 turns a second, slowing in tenths
// down to 3 degrees. At least 10, or a slow-down takes off nothing.
inline constexpr int startRotateAngle = 30;

// The clock's room between the totals keeps the effects tray's button in its left margin and the undo column
// in its right.
inline constexpr float effectsButtonMargin = 130;
inline constexpr float undoColumnMargin = 210;

// The flash of a run-out time: an alarm red light enough for the black time on it (contrast about 7:1).
inline constexpr Color32 timeUpFlash{255, 96, 64, 255};

}  // namespace MatchAidsValues
