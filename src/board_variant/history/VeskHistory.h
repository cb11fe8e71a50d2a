#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "board_variant/history/BoardHistory.h"
#include "board_variant/history/VeskSaveFile.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class VeskManager;

// The variant board's history of the round: a snapshot after every change a player makes, undo and redo on
// the centre panel, the history panel whose lines return the board to their point, and the file that
// brings the board and the match back after a restart. The board actions report their changes here
// (Record); a new round or a new match ends the history (EndRound).
class VeskHistory : public engine::Behaviour, public UndoableBoard {
  public:
    static inline VeskHistory* instance = nullptr;

    ~VeskHistory() override;
    void OnCreate() override;
    void OnFirstRun() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // --- set in the screen design ---
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button>
        editorUndoButton;                      // the same undo, beside the card editor that covers the board
    engine::Ref<engine::Object> historyPanel;  // hidden until the history button opens it
    engine::Ref<engine::Object> historyList;   // one line per point, rebuilt after every change
    // A line of the panel: a button with a text label somewhere below it.
    engine::Template entryPrefab;
    // Where the board is kept between runs; empty: nothing is kept.
    std::filesystem::path saveFile;

    // A change has happened on the board; `text` names it in the panel.
    void Record(const std::string& text);
    // After a delayed recount: a change that nobody named (an effect tapped away) becomes a step.
    void RecordIfChanged();
    // An undo or a return closes an open card editor first, without applying it.
    void Undo();
    void Redo();
    void ReturnTo(std::size_t point);
    // The board has been cleared for a new round or a new match: the cleared board is the new start.
    void EndRound();
    // The match has moved to another step; the file follows.
    void MatchChanged() { Save(); }

    void OpenPanel();
    void ClosePanel();
    // Player 2 reads the panel from across the table: a tap turns it half round.
    void TurnPanel();

    const BoardHistory& History() const { return history; }

    // UndoableBoard
    BoardSnapshot TakeSnapshot() const override;
    void RestoreSnapshot(const BoardSnapshot& snapshot) override;
    std::string DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const override;

  private:
    void Go(const BoardSnapshot* board);
    void Changed();
    void RefreshControls();
    void RebuildPanel();
    SavedVeskState Collect() const;
    void Save();
    void Load();
    void Apply(const SavedVeskState& state);
    void Warn(const std::string& message) const;

    BoardHistory history;
    std::string lastSaveError;  // told once until a save succeeds again
};
