#pragma once

#include <string>

#include "board_history/HistoryController.h"

// The classic board's history of the round (see HistoryController) and its restart file. The board actions
// report their changes here (Record). A new game is a step like any other, not an end of the history.
class KardelHistory : public HistoryController {
  public:
    static inline KardelHistory* instance = nullptr;

    ~KardelHistory() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // UndoableBoard
    BoardSnapshot TakeSnapshot() const override;
    void RestoreSnapshot(const BoardSnapshot& snapshot) override;
    std::string DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const override;

  protected:
    void CloseEditor() override;
    std::string SavedText() const override;
    const char* BoardName() const override { return "classic"; }
};
