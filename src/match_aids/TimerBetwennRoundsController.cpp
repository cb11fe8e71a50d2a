#include "match_aids/TimerBetwennRoundsController.h"

#include "board_variant/VeskManager.h"
#include "engine/Object.h"
#include "engine/Scene.h"

#include <string>

void TimerBetwennRoundsController::Initialize() {
    if (textTime) textTime->text = "00:00";
    object().SetActive(false);
}

int TimerBetwennRoundsController::ComingRound(Konstanty::GameState state) {
    switch (state) {
        case Konstanty::GameState::TIMER_1:
            return 1;
        case Konstanty::GameState::TIMER_2:
            return 2;
        case Konstanty::GameState::TIMER_3:
            return 3;
        default:
            return 0;
    }
}

void TimerBetwennRoundsController::InitTimer(float seconds) {
    object().SetActive(true);
    time = seconds;
    isClockRunning = true;
    ShowPausedMarks();
    // The match flow enters its countdown step before it starts the countdown.
    int round = VeskManager::instance ? ComingRound(VeskManager::instance->ActualGameState()) : 0;
    for (const auto& label : textsRound) {
        if (!label) continue;
        label->text = round ? "Kolo " + std::to_string(round) + "/3" : std::string();
    }
    if (scene()) scene()->RequestFrame();
}

void TimerBetwennRoundsController::OnClickDone() {
    isClockRunning = false;
    // TIMER_1 stands for the end of any of the match's countdowns; the match flow knows which one it was.
    if (VeskManager::instance) VeskManager::instance->ActionDone(Konstanty::GameState::TIMER_1);
    object().SetActive(false);
}
