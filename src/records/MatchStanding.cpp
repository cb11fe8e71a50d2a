/*
 * Derives a match's standing from the record's score fields: RoundsOf lays them out by round,
 * RoundWinner judges one round, StandingOf tallies the wins and MatchWinner compares the tallies.
 */
#include "records/MatchStanding.h"

#include <algorithm>

std::array<RoundTotals, 3> RoundsOf(const GameData& d) {
    return {{{d.round1_player1_score, d.round1_player2_score},
             {d.round2_player1_score, d.round2_player2_score},
             {d.round3_player1_score, d.round3_player2_score}}};
}

int RoundWinner(RoundTotals totals) {
    if (totals[0] > totals[1]) return 1;
    if (totals[1] > totals[0]) return 2;
    return 0;
}

MatchStanding StandingOf(const GameData& record, std::int32_t roundsRecorded) {
    MatchStanding s;
    // A negative count becomes 0. One recorded round gives round 2; three give 4, clamped to 3.
    s.roundsRecorded = std::max(roundsRecorded, 0);
    // A match has three rounds; results past the third only count (and end up nowhere).
    s.round = std::clamp(s.roundsRecorded + 1, 1, 3);
    // A round not recorded is a draw to RoundWinner, so it adds no win and needs no check here.
    for (const RoundTotals& round : RoundsOf(record))
        if (int winner = RoundWinner(round)) ++s.wins[static_cast<size_t>(winner - 1)];
    s.timed = record.is_timed_game;
    return s;
}

int MatchWinner(const GameData& record) {
    // The 0 affects only the round numbers, which are not read here; the wins come from the scores
    // alone.
    const auto wins = StandingOf(record, 0).wins;
    return wins[0] > wins[1] ? 1 : wins[1] > wins[0] ? 2 : 0;
}
