#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_history/BoardHistory.h"
#include "common/Konstanty.h"

// What of the variant board outlives a restart: the match (its step, whether it is timed, the rounds played,
// the chess clock and the countdown, both of which come back paused) and the round's history, whose point
// under the cursor is the board itself. Kept as one JSON object in the data folder.
struct SavedVeskState {
    static constexpr std::int32_t kFormat = 1;
    static constexpr const char* kFileName = "vesk-board.json";

    Konstanty::GameState state = Konstanty::GameState::COIN_FLIP;
    bool timed = false;
    std::vector<std::array<std::int32_t, 2>> rounds;  // both totals of each round played, at most three
    bool player1Moves = true;                         // who moves first: the leader of the last round
    float player1Time = 0, player2Time = 0;           // the chess clock's times left
    float countdown = 0;                              // the countdown's time left, in a countdown step

    std::vector<BoardHistory::Step> steps{BoardHistory::Step{}};
    std::size_t cursor = 0;
};

std::string ToJson(const SavedVeskState& state);
// The state, or none with `why` (English, for the log) when the text is not a whole, consistent state of
// this format: every value in range, every card and effect one that the board can lay.
std::optional<SavedVeskState> ParseSavedVeskState(std::string_view text, std::string& why);
