#include "match_aids/TimerBetwennRoundsController.h"

#include "board_variant/VeskManager.h"
#include "engine/Object.h"
#include "engine/Scene.h"

void TimerBetwennRoundsController::Initialize() {
    if (textTime) textTime->text = "00:00";
    object().SetActive(false);
}

void TimerBetwennRoundsController::InitTimer(float seconds) {
    object().SetActive(true);
    time = seconds;
    isClockRunning = true;
    if (scene()) scene()->RequestFrame();
}

void TimerBetwennRoundsController::OnClickDone() {
    isClockRunning = false;
    // TIMER_1 stands for the end of any of the match's countdowns; the match flow knows which one it was.
    if (VeskManager::instance) VeskManager::instance->ActionDone(Konstanty::GameState::TIMER_1);
    object().SetActive(false);
}
