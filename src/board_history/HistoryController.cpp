/*
 * Runs a board's history: it records changes, moves along them, shows them in a panel and keeps
 * them in a file. The board supplies snapshots, restoring and wording through virtual methods.
 * Recording and moving both end in Changed, which refreshes the controls and the panel and then
 * saves. Start must give the history its base before changes are recorded, and Load may then
 * replace it.
 */
#include "board_history/HistoryController.h"

#include "board_history/HistoryTexts.h"
#include "common/AtomicFile.h"
#include "common/Konstanty.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

// A control that cannot act looks faded and takes no tap.
void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
    engine::Button* b = button.get();
    if (!b) return;
    b->interactable = enabled;
    if (engine::Image* image = b->object().GetComponent<engine::Image>())
        image->color.a = enabled ? 1.0f : 0.35f;
}

// Visit has no early exit here, so the check on `found` keeps the first text met.
engine::Text* FirstText(engine::Object& o) {
    engine::Text* found = nullptr;
    o.Visit([&](engine::Object& child) {
        if (!found) found = child.GetComponent<engine::Text>();
    });
    return found;
}

}  // namespace

void HistoryController::OnPause(bool paused) {
    // Saves on the way into a pause; resuming writes nothing.
    if (paused) Save();
}

void HistoryController::OnQuit() {
    Save();
}

void HistoryController::Start() {
    history.Reset(TakeSnapshot());
}

void HistoryController::Record(const std::string& text) {
    // A board equal to the current point adds no step, so there is no refresh and no save either.
    if (history.Record(text, TakeSnapshot())) Changed();
}

void HistoryController::RecordIfChanged() {
    BoardSnapshot now = TakeSnapshot();
    if (now == history.Current()) return;
    // Worded before recording, while Current is still the board before the change and `now` has
    // not been moved from.
    std::string text = DescribeChange(history.Current(), now);
    history.Record(std::move(text), std::move(now));
    Changed();
}

void HistoryController::Undo() {
    Go(history.Undo());
}
void HistoryController::Redo() {
    Go(history.Redo());
}
void HistoryController::ReturnTo(std::size_t point) {
    Go(history.ReturnTo(point));
}

// The cursor has already moved by now, and `board` points into the history's own steps, so nothing
// may be recorded until it is laid out. The editor closes even when there is nowhere to go.
void HistoryController::Go(const BoardSnapshot* board) {
    CloseEditor();
    if (!board) return;
    RestoreSnapshot(*board);
    Changed();
}

void HistoryController::OpenPanel() {
    RebuildPanel();
    if (engine::Object* panel = historyPanel.get()) panel->SetActive(true);
}
void HistoryController::ClosePanel() {
    if (engine::Object* panel = historyPanel.get()) panel->SetActive(false);
}
void HistoryController::TurnPanel() {
    if (engine::Object* panel = historyPanel.get()) {
        engine::Vec3 r = panel->localRotation();
        // Flips between upright and upside down: 0 becomes 180, and any other angle returns to 0.
        panel->SetLocalRotation({r.x, r.y, r.z == 0 ? 180.0f : 0.0f});
    }
}

void HistoryController::ShowHistory() {
    RefreshControls();
    RebuildPanel();
}

void HistoryController::Changed() {
    ShowHistory();
    Save();
}

void HistoryController::RefreshControls() {
    Enable(undoButton, history.CanUndo());
    Enable(editorUndoButton, history.CanUndo());
    Enable(redoButton, history.CanRedo());
}

// Newest on top; the point the board is at is marked, the undone ones after it are faded.
void HistoryController::RebuildPanel() {
    engine::Object* list = historyList.get();
    if (!list || !entryPrefab) return;
    while (list->childCount()) list->child(list->childCount() - 1)->DestroyNow();
    const auto& steps = history.Steps();
    // The test comes before the decrement, so three steps give 2, 1, 0 and the unsigned index
    // never wraps below zero.
    for (std::size_t i = steps.size(); i-- > 0;) {
        engine::Object& entry = engine::Instantiate(entryPrefab, *list);
        entry.SetName("Entry" + std::to_string(i));
        if (engine::Text* label = FirstText(entry))
            label->text = steps[i].text.empty() ? history_text::RoundStart() : steps[i].text;
        if (auto* button = entry.GetComponent<engine::Button>()) {
            // The button holds a checked reference, so a tap after the controller is gone does
            // nothing; `i` is copied as the point to return to.
            engine::Ref<HistoryController> self(*this);
            button->onClick = [self, i] {
                if (self) self->ReturnTo(i);
            };
        }
        if (auto* image = entry.GetComponent<engine::Image>()) {
            // With the cursor on 2 of five steps, entry 2 turns green, 3 and 4 fade, and 0 and 1
            // keep the prefab's colour.
            if (i == history.Cursor())
                image->color = Konstanty::SELECTED_GREEN.ToColor();
            else if (i > history.Cursor())
                image->color.a = 0.45f;
        }
    }
}

void HistoryController::Save() {
    // An empty path switches keeping off altogether; Load checks the same.
    if (saveFile.empty()) return;
    std::string error = WriteFileAtomically(saveFile, SavedText());
    if (error.empty()) {
        // Saving follows every change, so a lasting error is logged once, not each time. A success
        // clears the memory, and the same error is then reported anew.
        lastSaveError.clear();
    } else if (error != lastSaveError) {
        lastSaveError = error;
        Warn(std::string("The ") + BoardName() + " board is not kept for a restart: " + error);
    }
}

void HistoryController::Load(const std::function<bool(const std::string& text, std::string& why)>& apply) {
    if (saveFile.empty() || !scene()) return;
    engine::Platform& platform = scene()->platform();
    if (!platform.FileExists(saveFile)) return;
    // Stands as the reason when reading fails; otherwise `apply` may replace it with its own.
    std::string why = "it cannot be read";
    std::optional<std::string> text = platform.ReadText(saveFile);
    if (text && apply(*text, why)) {
        platform.LogInfo(std::string("The ") + BoardName() + " board was restored from " + saveFile.string());
        return;
    }
    std::string error;
    // Moved away because the next save writes to the same path and would replace the damaged file.
    // An empty result means the move failed, with the cause in `error`.
    std::filesystem::path aside = MoveAside(saveFile, DamagedSuffixNow(), error);
    Warn(std::string("The saved ") + BoardName() + " board " + saveFile.string() + " is damaged (" + why +
         "); " + (aside.empty() ? "it cannot be kept aside: " + error : "kept aside as " + aside.string()) +
         "; starting with an empty board");
}

void HistoryController::Warn(const std::string& message) const {
    if (scene()) scene()->platform().LogWarning(message);
}
