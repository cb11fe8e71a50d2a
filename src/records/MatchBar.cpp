/*
 * Paints both players' sides from one standing and skips whatever the design left unset. With 2
 * wins, marks 0 and 1 take wonMark and mark 2 takes openMark.
 */
#include "records/MatchBar.h"

#include "records/MatchTexts.h"

void MatchBar::Show(const MatchStanding& standing) {
    for (size_t player = 0; player < sides.size(); ++player) {
        Side& side = sides[player];
        if (side.round) side.round->text = match_texts::RoundOfMatch(standing.round);
        for (size_t i = 0; i < side.marks.size(); ++i)
            if (auto* mark = side.marks[i].get())
                mark->color = static_cast<int>(i) < standing.wins[player] ? wonMark : openMark;
        if (side.timedFlag) side.timedFlag->SetActive(standing.timed);
    }
}
