#include "board_variant/history/VeskHistory.h"

#include <ctime>

#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/history/VeskBoardSnapshot.h"
#include "board_variant/history/VeskHistoryTexts.h"
#include "common/AtomicFile.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerManager.h"
#include "records/GameDataManager.h"

using GameState = Konstanty::GameState;

namespace {

bool IsCountdownStep(GameState s) {
    return s == GameState::TIMER_1 || s == GameState::TIMER_2 || s == GameState::TIMER_3;
}

// A control that cannot act looks faded and takes no tap.
void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
    engine::Button* b = button.get();
    if (!b) return;
    b->interactable = enabled;
    if (engine::Image* image = b->object().GetComponent<engine::Image>())
        image->color.a = enabled ? 1.0f : 0.35f;
}

engine::Text* FirstText(engine::Object& o) {
    engine::Text* found = nullptr;
    o.Visit([&](engine::Object& child) {
        if (!found) found = child.GetComponent<engine::Text>();
    });
    return found;
}

}  // namespace

VeskHistory::~VeskHistory() {
    if (instance == this) instance = nullptr;
}

void VeskHistory::OnCreate() {
    instance = this;
}

// Runs after the other controllers' first-run steps (the history's slot is made last), so the restored
// match is not reset by the match record's own start.
void VeskHistory::OnFirstRun() {
    history.Reset(TakeSnapshot());
    Load();
    RefreshControls();
    RebuildPanel();
}

void VeskHistory::OnPause(bool paused) {
    if (paused) Save();
}

void VeskHistory::OnQuit() {
    Save();
}

void VeskHistory::Record(const std::string& text) {
    if (history.Record(text, TakeSnapshot())) Changed();
}

void VeskHistory::RecordIfChanged() {
    BoardSnapshot now = TakeSnapshot();
    if (now == history.Current()) return;
    std::string text = DescribeChange(history.Current(), now);
    history.Record(std::move(text), std::move(now));
    Changed();
}

void VeskHistory::Undo() {
    Go(history.Undo());
}
void VeskHistory::Redo() {
    Go(history.Redo());
}
void VeskHistory::ReturnTo(std::size_t point) {
    Go(history.ReturnTo(point));
}

void VeskHistory::Go(const BoardSnapshot* board) {
    // The editor's card may not be on the board it returns to; what was being edited is dropped.
    if (VeskManager* manager = VeskManager::instance)
        if (engine::Object* editor = manager->cardEditPanel.get()) editor->SetActive(false);
    if (!board) return;
    RestoreSnapshot(*board);
    Changed();
}

void VeskHistory::EndRound() {
    history.Reset(TakeSnapshot());
    Changed();
}

void VeskHistory::OpenPanel() {
    RebuildPanel();
    if (engine::Object* panel = historyPanel.get()) panel->SetActive(true);
}
void VeskHistory::ClosePanel() {
    if (engine::Object* panel = historyPanel.get()) panel->SetActive(false);
}
void VeskHistory::TurnPanel() {
    if (engine::Object* panel = historyPanel.get()) {
        engine::Vec3 r = panel->localRotation();
        panel->SetLocalRotation({r.x, r.y, r.z == 0 ? 180.0f : 0.0f});
    }
}

BoardSnapshot VeskHistory::TakeSnapshot() const {
    return VeskManager::instance ? vesk_snapshot::Take(*VeskManager::instance) : BoardSnapshot{};
}

void VeskHistory::RestoreSnapshot(const BoardSnapshot& snapshot) {
    if (!VeskManager::instance) return;
    vesk_snapshot::LayOut(*VeskManager::instance, snapshot);
    if (VeskScoreManager::instance) VeskScoreManager::instance->updateCardsPoints();
}

std::string VeskHistory::DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const {
    return vesk_history_text::Difference(before, after);
}

void VeskHistory::Changed() {
    RefreshControls();
    RebuildPanel();
    Save();
}

void VeskHistory::RefreshControls() {
    Enable(undoButton, history.CanUndo());
    Enable(editorUndoButton, history.CanUndo());
    Enable(redoButton, history.CanRedo());
}

// Newest on top; the point the board is at is marked, the undone ones after it are faded.
void VeskHistory::RebuildPanel() {
    engine::Object* list = historyList.get();
    if (!list || !entryPrefab) return;
    while (list->childCount()) list->child(list->childCount() - 1)->DestroyNow();
    const auto& steps = history.Steps();
    for (std::size_t i = steps.size(); i-- > 0;) {
        engine::Object& entry = engine::Instantiate(entryPrefab, *list);
        entry.SetName("Entry" + std::to_string(i));
        if (engine::Text* label = FirstText(entry))
            label->text = steps[i].text.empty() ? vesk_history_text::RoundStart() : steps[i].text;
        if (auto* button = entry.GetComponent<engine::Button>()) {
            engine::Ref<VeskHistory> self(*this);
            button->onClick = [self, i] {
                if (self) self->ReturnTo(i);
            };
        }
        if (auto* image = entry.GetComponent<engine::Image>()) {
            if (i == history.Cursor())
                image->color = Konstanty::SELECTED_GREEN.ToColor();
            else if (i > history.Cursor())
                image->color.a = 0.45f;
        }
    }
}

SavedVeskState VeskHistory::Collect() const {
    SavedVeskState s;
    if (const VeskManager* manager = VeskManager::instance) {
        s.state = manager->ActualGameState();
        s.timed = manager->IsTimedGame();
        if (const TimerManager* clock = manager->TimeManager()) {
            s.player1Moves = clock->IsPlayer1Turn();
            s.player1Time = clock->Player1Time();
            s.player2Time = clock->Player2Time();
        }
        if (const auto* countdown = manager->timerBetweenRounds.get(); countdown && IsCountdownStep(s.state))
            s.countdown = countdown->Time();
    }
    if (const GameDataManager* record = GameDataManager::instance) {
        const GameData& d = record->Data();
        const std::array<std::array<std::int32_t, 2>, 3> all{
            {{d.round1_player1_score, d.round1_player2_score},
             {d.round2_player1_score, d.round2_player2_score},
             {d.round3_player1_score, d.round3_player2_score}}};
        for (std::int32_t i = 0; i < record->GameRound() && i < 3; ++i) s.rounds.push_back(all[i]);
    }
    s.steps = history.Steps();
    s.cursor = history.Cursor();
    return s;
}

void VeskHistory::Save() {
    if (saveFile.empty()) return;
    std::string error = WriteFileAtomically(saveFile, ToJson(Collect()));
    if (error.empty()) {
        lastSaveError.clear();
    } else if (error != lastSaveError) {
        lastSaveError = error;
        Warn("The variant board is not kept for a restart: " + error);
    }
}

void VeskHistory::Load() {
    if (saveFile.empty() || !scene()) return;
    engine::Platform& platform = scene()->platform();
    if (!platform.FileExists(saveFile)) return;
    std::string why = "it cannot be read";
    std::optional<SavedVeskState> state;
    if (std::optional<std::string> text = platform.ReadText(saveFile))
        state = ParseSavedVeskState(*text, why);
    if (state) {
        Apply(*state);
        platform.LogInfo("The variant board and its match were restored from " + saveFile.string());
        return;
    }
    std::string error;
    std::filesystem::path aside = MoveAside(saveFile, DamagedSuffixNow(), error);
    Warn("The saved variant board " + saveFile.string() + " is damaged (" + why + "); " +
         (aside.empty() ? "it cannot be kept aside: " + error : "kept aside as " + aside.string()) +
         "; starting with an empty board");
}

void VeskHistory::Apply(const SavedVeskState& s) {
    history.Adopt(s.steps, s.cursor);
    RestoreSnapshot(history.Current());
    VeskManager* manager = VeskManager::instance;
    if (!manager) return;
    if (GameDataManager* record = GameDataManager::instance) {
        record->NewGame(s.timed);
        for (const auto& round : s.rounds) record->NextRound(round[0], round[1]);
    }
    manager->RestoreMatch(s.state, s.timed, s.countdown);
    if (TimerManager* clock = manager->TimeManager()) {
        clock->RestoreTimes(s.player1Time, s.player2Time, s.player1Moves);
    }
}

void VeskHistory::Warn(const std::string& message) const {
    if (scene()) scene()->platform().LogWarning(message);
}
