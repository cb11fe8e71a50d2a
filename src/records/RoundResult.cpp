/*
 * Fills both sides with the round's result, opens the panel and starts the timer that hides it. A
 * call to Close, or a standing passed to Follow, can end it sooner.
 */
#include "records/RoundResult.h"

#include <string>

#include "records/MatchTexts.h"

void RoundResult::Show(int round, int total1, int total2) {
    shownRound = round;
    const int winner = RoundWinner({total1, total2});
    for (Side& side : sides) {
        if (side.title) side.title->text = match_texts::RoundEnded(round);
        const int totals[2] = {total1, total2};
        for (size_t p = 0; p < 2; ++p) {
            if (side.totals[p]) side.totals[p]->text = std::to_string(totals[p]);
            // In a draw the winner is 0, which equals neither 1 nor 2, so both plates stay plain.
            if (side.plates[p])
                side.plates[p]->color = winner == static_cast<int>(p) + 1 ? leadPlate : plainPlate;
        }
        if (side.verdict) side.verdict->text = match_texts::RoundVerdict(winner);
    }
    if (panel) panel->SetActive(true);
    // A timer still running from an earlier result would hide this one too soon.
    object().StopAllRoutines();
    object().StartRoutine(CloseAfter(shownSeconds));
}

void RoundResult::Close() {
    object().StopAllRoutines();
    Hide();
}

void RoundResult::Hide() {
    shownRound = 0;
    if (panel) panel->SetActive(false);
}

void RoundResult::Follow(const MatchStanding& standing) {
    // While round 2 is shown, a standing with 2 recorded rounds leaves it open; 3 or 0 closes it.
    if (IsShown() && standing.roundsRecorded != shownRound) Close();
}

engine::Routine RoundResult::CloseAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Hide is enough here: Close would also stop the object's routines, and this is one of them.
    Hide();
}
