#include "match_aids/TimerController.h"

#include "engine/Scene.h"

void TimerController::Initialize() {
    time = defaultTime;
    if (textTime) textTime->text = FormatTime(defaultTime);
    isClockRunning = false;
}

void TimerController::StartClock() {
    isClockRunning = true;
    if (scene()) scene()->RequestFrame();
}

void TimerController::OnClickDone() {
    isClockRunning = false;
}
