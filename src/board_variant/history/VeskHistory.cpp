/*
 * Joins the board, the match and the round's history for undo and for the save file. Collect
 * gathers the live match and the history steps into one SavedVeskState, and Apply puts such a
 * state back. Snapshots pass through vesk_snapshot, which needs a VeskManager: without one a taken
 * snapshot is empty and a restore does nothing.
 */
#include "board_variant/history/VeskHistory.h"

#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/history/VeskBoardSnapshot.h"
#include "board_variant/history/VeskHistoryTexts.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerManager.h"
#include "records/GameDataManager.h"

using GameState = Konstanty::GameState;

namespace {

bool IsCountdownStep(GameState s) {
    return s == GameState::TIMER_1 || s == GameState::TIMER_2 || s == GameState::TIMER_3;
}

}  // namespace

// Only the registered object clears the pointer, so destroying an older one after a newer OnCreate
// leaves the newer one registered.
VeskHistory::~VeskHistory() {
    if (instance == this) instance = nullptr;
}

void VeskHistory::OnCreate() {
    instance = this;
}

// Runs after the other controllers' first-run steps (the history's slot is made last), so the restored
// match is not reset by the match record's own start.
void VeskHistory::OnFirstRun() {
    Start();
    // The callback tells Load whether the text parsed. When it did not, nothing is applied and
    // `why` carries the parser's reason.
    Load([this](const std::string& text, std::string& why) {
        std::optional<SavedVeskState> state = ParseSavedVeskState(text, why);
        if (state) Apply(*state);
        return state.has_value();
    });
    ShowHistory();
}

void VeskHistory::CloseEditor() {
    if (VeskManager* manager = VeskManager::instance)
        if (engine::Object* editor = manager->cardEditPanel.get()) editor->SetActive(false);
}

// The snapshot is of the board as it lies now, so the caller must clear it first or the old cards
// become the new start.
void VeskHistory::EndRound() {
    history.Reset(TakeSnapshot());
    Changed();
}

BoardSnapshot VeskHistory::TakeSnapshot() const {
    return VeskManager::instance ? vesk_snapshot::Take(*VeskManager::instance) : BoardSnapshot{};
}

void VeskHistory::RestoreSnapshot(const BoardSnapshot& snapshot) {
    if (!VeskManager::instance) return;
    vesk_snapshot::LayOut(*VeskManager::instance, snapshot);
    // Laying out the cards does not recount them, so the totals are brought up to date here.
    if (VeskScoreManager::instance) VeskScoreManager::instance->updateCardsPoints();
}

std::string VeskHistory::DescribeChange(const BoardSnapshot& before, const BoardSnapshot& after) const {
    return vesk_history_text::Difference(before, after);
}

std::string VeskHistory::SavedText() const {
    return ToJson(Collect());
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
        // GameRound sets how many pairs are kept: at 2, the first two are saved and the third is
        // left out. The limit of 3 keeps the index inside the array.
        for (std::int32_t i = 0; i < record->GameRound() && i < 3; ++i) s.rounds.push_back(all[i]);
    }
    s.steps = history.Steps();
    s.cursor = history.Cursor();
    return s;
}

void VeskHistory::Apply(const SavedVeskState& s) {
    // This must come before the restore, because Current then gives the adopted step under the
    // cursor.
    history.Adopt(s.steps, s.cursor);
    RestoreSnapshot(history.Current());
    VeskManager* manager = VeskManager::instance;
    if (!manager) return;
    if (GameDataManager* record = GameDataManager::instance) {
        // The record is rebuilt by replay: a new game, then one NextRound for each saved pair in
        // its old order.
        record->NewGame(s.timed);
        for (const auto& round : s.rounds) record->NextRound(round[0], round[1]);
    }
    manager->RestoreMatch(s.state, s.timed, s.countdown);
    // The clock comes after RestoreMatch, so the saved times and the player to move have the last
    // word.
    if (TimerManager* clock = manager->TimeManager()) {
        clock->RestoreTimes(s.player1Time, s.player2Time, s.player1Moves);
    }
}
