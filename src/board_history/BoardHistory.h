#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "board_history/BoardSnapshot.h"

// The changes of one round on one board: the board as it was at the round's start (or at the oldest step
// still kept) and after each change, with a line naming the change. Undo and redo move a cursor along
// them; a new change after an undo drops the undone steps. At most kMaxSteps changes are kept; the oldest
// one then becomes the base that nothing goes back beyond.
class BoardHistory {
  public:
    static constexpr std::size_t kMaxSteps = 200;

    struct Step {
        std::string text;  // empty for the start of the round
        BoardSnapshot board;
    };

    // A round begins (or the history is restored without its steps) with `board` as its base.
    void Reset(BoardSnapshot board);
    // Adds a change, unless `board` equals the current point (a refused drop, an editor closed unchanged).
    // True when a step was added.
    bool Record(std::string text, BoardSnapshot board);

    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ + 1 < steps_.size(); }
    // Moves the cursor; the board to lay out, or null when there is nowhere to go.
    const BoardSnapshot* Undo();
    const BoardSnapshot* Redo();
    // Point 0 is the base, point k the board after the k-th kept change.
    const BoardSnapshot* ReturnTo(std::size_t point);

    const BoardSnapshot& Current() const { return steps_[cursor_].board; }
    std::size_t Cursor() const { return cursor_; }
    const std::vector<Step>& Steps() const { return steps_; }
    // A history read back from a file: false (nothing changed) unless it has a base, at most kMaxSteps
    // changes and the cursor lies on one of its points.
    bool Adopt(std::vector<Step> steps, std::size_t cursor);

  private:
    std::vector<Step> steps_{Step{}};
    std::size_t cursor_ = 0;
};
