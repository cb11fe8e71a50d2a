#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "board_history/BoardHistory.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// What both boards' histories share: a snapshot after every change a player makes, undo and redo on the
// centre panel, the history panel whose lines return the board to their point, and the restart file. A
// board's own history says how its board is taken and laid out (UndoableBoard), how an open card editor is
// closed, and what its file holds.
class HistoryController : public engine::Behaviour, public UndoableBoard {
  public:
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

    void OnPause(bool paused) override;
    void OnQuit() override;

    // A change has happened on the board; `text` names it in the panel.
    void Record(const std::string& text);
    // After a delayed recount: a change that nobody named (an effect tapped away) becomes a step.
    void RecordIfChanged();
    // An undo or a return closes an open card editor first, without applying it.
    void Undo();
    void Redo();
    void ReturnTo(std::size_t point);

    void OpenPanel();
    void ClosePanel();
    // Player 2 reads the panel from across the table: a tap turns it half round.
    void TurnPanel();

    const BoardHistory& History() const { return history; }

  protected:
    // The board's side: the editor's card may not be on the board it returns to, so what is being edited is
    // dropped.
    virtual void CloseEditor() = 0;
    // The restart file's text for the current state.
    virtual std::string SavedText() const = 0;
    // Names the board in the log ("variant", "classic").
    virtual const char* BoardName() const = 0;

    // The history starts at the board as it lies; then the restart file, if there is one, is read back.
    void Start();
    // Reads the restart file back through `apply`, which returns false with `why` set when the text is not a
    // state it can lay out. A file that cannot be read or applied is kept aside with a warning.
    void Load(const std::function<bool(const std::string& text, std::string& why)>& apply);
    // The controls and the panel follow the history; Changed also keeps the file.
    void ShowHistory();
    void Changed();
    void Save();
    void Warn(const std::string& message) const;

    BoardHistory history;

  private:
    void Go(const BoardSnapshot* board);
    void RefreshControls();
    void RebuildPanel();
    // Reads the file; false when it is there but not whole, with `why` set. No file: true, `text` empty.

    std::string lastSaveError;  // told once until a save succeeds again
};
