/*
 * Checks that the history keeps a bounded run of boards, ignores a record that changes nothing,
 * and moves through the kept boards with Undo, Redo and ReturnTo.
 */
#include <gtest/gtest.h>

#include "board_history/BoardHistory.h"

namespace {

// A board told apart from others by one card's base strength.
BoardSnapshot Board(int n) {
    BoardSnapshot s;
    s.rows[0].push_back({0, {n, 0, 0}});
    return s;
}

TEST(BoardHistory, KeepsTheNewestStepsUpToItsBound) {
    BoardHistory h;
    h.Reset(Board(0));
    const int changes = static_cast<int>(BoardHistory::kMaxSteps) + 5;
    for (int i = 1; i <= changes; ++i) ASSERT_TRUE(h.Record("step " + std::to_string(i), Board(i)));
    // Steps holds the starting board besides the changes: of the kMaxSteps + 6 boards put in,
    // kMaxSteps + 1 are kept, so boards 0 to 4 drop out.
    ASSERT_EQ(h.Steps().size(), BoardHistory::kMaxSteps + 1);
    // The oldest kept board is the one after change 5 and keeps its line.
    EXPECT_EQ(h.Steps().front().board, Board(5));
    EXPECT_EQ(h.Steps().front().text, "step 5");
    size_t undone = 0;
    while (h.Undo()) ++undone;
    EXPECT_EQ(undone, BoardHistory::kMaxSteps);
    EXPECT_EQ(h.Current(), Board(5));
}

TEST(BoardHistory, AnUnchangedBoardIsNoStepAndANewStepDropsTheUndoneOnes) {
    BoardHistory h;
    h.Reset(Board(0));
    EXPECT_FALSE(h.Record("same", Board(0)));
    h.Record("a", Board(1));
    h.Record("b", Board(2));
    ASSERT_EQ(*h.Undo(), Board(1));
    EXPECT_TRUE(h.CanRedo());
    h.Record("c", Board(3));
    EXPECT_FALSE(h.CanRedo());
    ASSERT_EQ(h.Steps().size(), 3u);
    EXPECT_EQ(h.Steps()[2].text, "c");
    // Three steps have indexes 0 to 2, so 3 gives null.
    EXPECT_EQ(h.ReturnTo(3), nullptr);
    EXPECT_EQ(*h.ReturnTo(0), Board(0));
    // Returning to step 0 kept the later ones, so Redo leads on to board 1.
    EXPECT_EQ(h.Redo()->rows[0][0].values[0], 1);
}

}  // namespace
