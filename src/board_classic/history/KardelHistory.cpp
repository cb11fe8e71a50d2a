/*
 * Connects the shared history controller to the classic board: snapshots are taken from and laid
 * out on the current KardelManager, and the history is turned into text for the restart file.
 * Without a manager a snapshot is empty and a restore does nothing.
 */
#include "board_classic/history/KardelHistory.h"

#include "board_classic/KardelManager.h"
#include "board_classic/history/KardelBoardSnapshot.h"
#include "board_classic/history/KardelHistoryTexts.h"
#include "board_classic/history/KardelSaveFile.h"

// Clears the shared pointer only if it still names this object, so a later instance keeps its
// registration.
KardelHistory::~KardelHistory() {
    if (instance == this) instance = nullptr;
}

void KardelHistory::OnCreate() {
    instance = this;
}

void KardelHistory::OnFirstRun() {
    // The base is recorded first, so the history matches the board even when no saved state is
    // taken over.
    Start();
    Load([this](const std::string& text, std::string& why) {
        std::optional<SavedKardelState> state = ParseSavedKardelState(text, why);
        // Returning false makes Load put the file aside and log `why`.
        if (!state) return false;
        history.Adopt(std::move(state->steps), state->cursor);
        RestoreSnapshot(history.Current());
        return true;
    });
    ShowHistory();
}

void KardelHistory::CloseEditor() {
    if (KardelManager* manager = KardelManager::instance) {
        if (engine::Object* editor = manager->cardEditPanel.get()) editor->SetActive(false);
        // Laying out a snapshot may destroy the edited card or reuse it for another, so the
        // manager must let go of it first.
        manager->SetTmpCardController(nullptr);
    }
}

BoardSnapshot KardelHistory::TakeSnapshot() const {
    return KardelManager::instance ? kardel_snapshot::Take(*KardelManager::instance) : BoardSnapshot{};
}

void KardelHistory::RestoreSnapshot(const BoardSnapshot& snapshot) {
    if (KardelManager* manager = KardelManager::instance) {
        kardel_snapshot::LayOut(*manager, snapshot);
        manager->updateCardsPoints();
    }
}

std::string KardelHistory::DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const {
    return kardel_history_text::Difference(before, after);
}

std::string KardelHistory::SavedText() const {
    SavedKardelState s;
    s.steps = history.Steps();
    s.cursor = history.Cursor();
    return ToJson(s);
}
