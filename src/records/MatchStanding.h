#pragma once

#include <array>
#include <cstdint>

#include "records/GameData.h"

// The round totals of a record, round by round: -1 against -1 when the round was not recorded.
using RoundTotals = std::array<std::int32_t, 2>;
std::array<RoundTotals, 3> RoundsOf(const GameData& record);

// Who took a round: 1 or 2 for the strictly higher total, 0 for a draw (and for a round not recorded).
int RoundWinner(RoundTotals totals);

// Where a match stands, as the players follow it: the round being played (or coming next), each player's
// rounds won so far, whether the chess clock is used.
struct MatchStanding {
    int round = 1;  // 1 to 3
    int roundsRecorded = 0;
    std::array<int, 2> wins{};
    bool timed = false;

    friend bool operator==(const MatchStanding&, const MatchStanding&) = default;
};
MatchStanding StandingOf(const GameData& record, std::int32_t roundsRecorded);
// Who won more rounds: 1 or 2, 0 when both won equally many. Counts won rounds; two wins are not needed.
int MatchWinner(const GameData& record);
