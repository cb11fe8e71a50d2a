/*
 * Moves a match through its steps: a coin flip, then three rounds, each preceded by a countdown
 * when the match is timed. ActionDone is told which step ended and picks the next one;
 * OnClickNewRound makes that report for a round once it has read the scores and cleared the board.
 * RestoreMatch sets a given step directly instead of walking there. Timers, menu, records and
 * history are tested for null first, so the steps move on without them.
 */
#include "board_variant/CardControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/history/VeskHistory.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "match_aids/CoinFlipManager.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerManager.h"
#include "records/GameDataManager.h"
#include "shell/MenuManager.h"

using GameState = Konstanty::GameState;

namespace {
void HideSubMenus() {
    if (MenuManager::instance) MenuManager::instance->hideNabidky();
}

// A cleared board starts a new history: a new round is not undone (it has its own records).
void EndRoundHistory() {
    if (VeskHistory::instance) VeskHistory::instance->EndRound();
}
}  // namespace

void VeskManager::InitMatchSide() {
    if (auto* countdown = timerBetweenRounds.get()) countdown->Initialize();
    if (auto* clock = timerManager.get()) clock->Initialize(timeOfEachPlayer);
    PrepareCenterPanel();
}

// Only a countdown's report looks at the current step; every other report names the step that ended.
void VeskManager::ActionDone(GameState state) {
    switch (state) {
        case GameState::COIN_FLIP:
            if (isTimedGame) {
                // The step is set before InitTimer, so a report made from inside that call would
                // already find the countdown step.
                actualGameState = GameState::TIMER_1;
                if (auto* countdown = timerBetweenRounds.get()) countdown->InitTimer(timeBeforeGame);
            } else {
                actualGameState = GameState::FIRST_ROUND;
            }
            break;
        case GameState::TIMER_1:
            // TIMER_1 stands for the end of whichever countdown is current: after a timed first
            // round the step is TIMER_2, and this report turns it into SECOND_ROUND. In a step
            // that is no countdown it changes nothing.
            if (actualGameState == GameState::TIMER_1)
                actualGameState = GameState::FIRST_ROUND;
            else if (actualGameState == GameState::TIMER_2)
                actualGameState = GameState::SECOND_ROUND;
            else if (actualGameState == GameState::TIMER_3)
                actualGameState = GameState::THIRD_ROUND;
            break;
        case GameState::FIRST_ROUND:
            if (isTimedGame) {
                actualGameState = GameState::TIMER_2;
                if (auto* countdown = timerBetweenRounds.get()) countdown->InitTimer(timeBetweenGame);
            } else {
                actualGameState = GameState::SECOND_ROUND;
            }
            break;
        case GameState::SECOND_ROUND:
            if (isTimedGame) {
                actualGameState = GameState::TIMER_3;
                if (auto* countdown = timerBetweenRounds.get()) countdown->InitTimer(timeBetweenGame);
            } else {
                actualGameState = GameState::THIRD_ROUND;
            }
            // Only the third round is still to come, so the button goes now, timed or not;
            // StartNewMatch shows it again.
            if (MenuManager::instance) MenuManager::instance->HideMenuBtn(MenuBtnNoveKolo.get());
            break;
        case GameState::DATA_SENT:
            actualGameState = GameState::COIN_FLIP;
            InitNewGame();
            break;
        case GameState::TIMER_2:
        case GameState::TIMER_3:
        case GameState::THIRD_ROUND:
            break;
    }
    if (VeskHistory::instance) VeskHistory::instance->MatchChanged();
    TellMatchChanged();
}

void VeskManager::TellMatchChanged() {
    if (onMatchChanged) onMatchChanged();
}

void VeskManager::RestoreMatch(GameState state, bool timed, float countdownLeft) {
    // Must precede PrepareCenterPanel, which reads it. Unlike ActionDone, this path does not call
    // VeskHistory's MatchChanged; it only tells the listener.
    isTimedGame = timed;
    actualGameState = state;
    PrepareCenterPanel();
    if (state != GameState::COIN_FLIP)
        if (auto* coin = coinFlipController.get()) coin->object().SetActive(false);
    if (state == GameState::TIMER_3 || state == GameState::THIRD_ROUND)
        if (MenuManager::instance) MenuManager::instance->HideMenuBtn(MenuBtnNoveKolo.get());
    const bool countdownStep =
        state == GameState::TIMER_1 || state == GameState::TIMER_2 || state == GameState::TIMER_3;
    if (auto* countdown = timerBetweenRounds.get(); countdown && countdownStep) {
        countdown->InitTimer(countdownLeft);
        // The pause is sent only if InitTimer left the clock running, so that a restored countdown
        // does not run on by itself.
        if (countdown->IsClockRunning()) countdown->OnClickPause();
        countdown->UpdateClockUI();
    }
    TellMatchChanged();
}

void VeskManager::StartNewMatch(bool timed) {
    // Set first because PrepareCenterPanel reads it. This method itself leaves the board and the
    // step alone; InitNewGame resets both when ActionDone receives DATA_SENT.
    isTimedGame = timed;
    if (MenuManager::instance) MenuManager::instance->ShowMenuBtn(MenuBtnNoveKolo.get());
    HideSubMenus();
    PrepareCenterPanel();
    // A timed match does not tell the live-score service of a new set.
    if (!timed)
        if (auto* api = braxo_api.get()) api->NewGameSet();
    if (GameDataManager::instance) GameDataManager::instance->SendData();
    if (VeskHistory::instance) VeskHistory::instance->MatchChanged();
    TellMatchChanged();
}

void VeskManager::OnClickNovaHra() {
    StartNewMatch(false);
}

void VeskManager::OnClickNovaHraCasovana() {
    StartNewMatch(true);
}

void VeskManager::OnClickNewRound() {
    int p1 = 0, p2 = 0;
    // The sums are those of the last recount and must be read before the board is cleared and
    // recounted as empty. Without a score manager both stay 0.
    if (VeskScoreManager::instance) {
        p1 = VeskScoreManager::instance->player1.sum;
        p2 = VeskScoreManager::instance->player2.sum;
    }
    GameDataManager* record = GameDataManager::instance;
    if (record) record->NextRound(p1, p2);
    if (auto* clock = timerManager.get()) clock->NewRound(p1, p2);
    CleanRows();
    EndRoundHistory();
    object().StartRoutine(updateCardsPointsAfterSecond(0.1f));
    HideSubMenus();
    if (auto* api = braxo_api.get()) api->NewGame();
    // During a coin flip or a countdown no round is ending, so the step stays. The third round has
    // no successor: ActionDone leaves the step at THIRD_ROUND.
    if (actualGameState == GameState::FIRST_ROUND || actualGameState == GameState::SECOND_ROUND ||
        actualGameState == GameState::THIRD_ROUND)
        ActionDone(actualGameState);
    if (onRoundEnded) onRoundEnded(record ? record->GameRound() : 0, p1, p2);
    TellMatchChanged();
}

void VeskManager::InitNewGame() {
    CleanRows();
    EndRoundHistory();
    object().StartRoutine(updateCardsPointsAfterSecond(0.1f));
    if (GameDataManager::instance) GameDataManager::instance->NewGame(isTimedGame);
    actualGameState = GameState::COIN_FLIP;
    if (auto* coin = coinFlipController.get()) coin->showCoinPanel();
    HideSubMenus();
}

// At once, so that the delayed recount which follows sees an empty board.
void VeskManager::CleanRows() {
    for (auto& rowRef : rows) {
        engine::Object* row = rowRef.get();
        if (!row) continue;
        // Runs backwards because DestroyNow takes a child out at once: with 3 children, destroying
        // index 2 leaves 0 and 1 in place, while a forward walk would skip the one that slid down.
        // Row children without a CardControllerVesk stay.
        for (size_t i = row->childCount(); i-- > 0;) {
            engine::Object* child = row->child(i);
            if (auto* card = child->GetComponent<CardControllerVesk>()) card->object().DestroyNow();
        }
    }
    for (auto& areaRef : effects) {
        engine::Object* area = areaRef.get();
        if (!area) continue;
        for (size_t i = area->childCount(); i-- > 0;) area->child(i)->DestroyNow();
    }
}

void VeskManager::PrepareCenterPanel() {
    TimerManager* clock = timerManager.get();
    if (!clock) return;
    if (isTimedGame) {
        clock->object().SetActive(true);
        // Each call hands the clock the full timeOfEachPlayer again, also when a match is
        // restored.
        clock->NewGame(timeOfEachPlayer);
    } else {
        clock->object().SetActive(false);
    }
}
