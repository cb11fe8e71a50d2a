#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_history/BoardHistory.h"

// What of the classic board outlives a restart: the round's history, whose point under the cursor is the
// board itself. Kept as one JSON object in the data folder.
struct SavedKardelState {
    static constexpr std::int32_t kFormat = 1;
    static constexpr const char* kFileName = "kardel-board.json";

    std::vector<BoardHistory::Step> steps{BoardHistory::Step{}};
    std::size_t cursor = 0;
};

std::string ToJson(const SavedKardelState& state);
// The state, or none with `why` (English, for the log) when the text is not a whole, consistent state of
// this format: every card and effect one that the classic board can lay.
std::optional<SavedKardelState> ParseSavedKardelState(std::string_view text, std::string& why);
