#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What lies on one score board, enough to lay it out again exactly: every card of every row in child order
// (its look and its record's values), every effect object of every effect area in child order (its kind).
// The current strength of a card is not kept: the recount that follows a restore computes it again.
struct BoardSnapshot {
    static constexpr std::size_t kRows = 6;
    // The values a board keeps of one card's record; a board uses as many of them as it needs.
    using CardValues = std::array<std::int32_t, 3>;
    struct Card {
        std::int32_t look = 0;
        CardValues values{};
        friend bool operator==(const Card&, const Card&) = default;
    };
    std::array<std::vector<Card>, kRows> rows;
    std::array<std::vector<std::int32_t>, kRows> effects;  // the effect kinds, by the board's own numbers

    std::size_t CardCount() const;
    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;
};

// The points where a score board meets its history: both the variant board and the classic board implement
// them, and the history, its controls and the restart file see a board only through them.
class UndoableBoard {
  public:
    virtual ~UndoableBoard() = default;
    virtual BoardSnapshot TakeSnapshot() const = 0;
    // Lays the board out as `snapshot` says, then recounts it as after any change (the totals, the labels
    // and whatever the board reports its totals to).
    virtual void RestoreSnapshot(const BoardSnapshot& snapshot) = 0;
    // A line of the history for a change that was not named where it happened (a removal that is seen only
    // when it has happened), in the players' language.
    virtual std::string DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const = 0;
};
