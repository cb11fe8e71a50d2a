#pragma once

#include <string>

#include "board_history/HistoryController.h"
#include "board_variant/history/VeskSaveFile.h"

class VeskManager;

// The variant board's history of the round (see HistoryController), and the file that brings the board and
// the match back after a restart. The board actions report their changes here (Record); a new round or a
// new match ends the history (EndRound).
class VeskHistory : public HistoryController {
  public:
    static inline VeskHistory* instance = nullptr;

    ~VeskHistory() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // The board has been cleared for a new round or a new match: the cleared board is the new start.
    void EndRound();
    // The match has moved to another step; the file follows.
    void MatchChanged() { Save(); }

    // UndoableBoard
    BoardSnapshot TakeSnapshot() const override;
    void RestoreSnapshot(const BoardSnapshot& snapshot) override;
    std::string DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const override;

  protected:
    void CloseEditor() override;
    std::string SavedText() const override;
    const char* BoardName() const override { return "variant"; }

  private:
    SavedVeskState Collect() const;
    void Apply(const SavedVeskState& state);
};
