/*
 * Keeps the boards of a round in one vector with a cursor on the current one. The vector is never
 * empty and the cursor always lies inside it, which Current relies on without checking.
 */
#include "board_history/BoardHistory.h"

#include <utility>

std::size_t BoardSnapshot::CardCount() const {
    std::size_t n = 0;
    for (const auto& row : rows) n += row.size();
    return n;
}

void BoardHistory::Reset(BoardSnapshot board) {
    steps_.clear();
    steps_.push_back({{}, std::move(board)});
    cursor_ = 0;
}

bool BoardHistory::Record(std::string text, BoardSnapshot board) {
    if (board == Current()) return false;
    // With five steps and the cursor on 2, steps 3 and 4 go and the new one becomes step 3. At the
    // newest step the range is empty.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1, steps_.end());
    steps_.push_back({std::move(text), std::move(board)});
    // One base plus 200 changes makes 201 entries; the 202nd pushes the base out.
    if (steps_.size() > kMaxSteps + 1) {
        // The oldest kept board keeps the line of the change that made it: the panel still names it.
        steps_.erase(steps_.begin());
    }
    cursor_ = steps_.size() - 1;
    return true;
}

const BoardSnapshot* BoardHistory::Undo() {
    return CanUndo() ? ReturnTo(cursor_ - 1) : nullptr;
}

const BoardSnapshot* BoardHistory::Redo() {
    return CanRedo() ? ReturnTo(cursor_ + 1) : nullptr;
}

const BoardSnapshot* BoardHistory::ReturnTo(std::size_t point) {
    if (point >= steps_.size()) return nullptr;
    cursor_ = point;
    // Points into the vector, so it holds only until the steps next change.
    return &steps_[cursor_].board;
}

bool BoardHistory::Adopt(std::vector<Step> steps, std::size_t cursor) {
    if (steps.empty() || steps.size() > kMaxSteps + 1 || cursor >= steps.size()) return false;
    steps_ = std::move(steps);
    cursor_ = cursor;
    return true;
}
