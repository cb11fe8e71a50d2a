/*
 * Starts and stops the inherited countdown, refreshing the paused marks after each change of the
 * running flag, on which they depend.
 */
#include "match_aids/TimerController.h"

#include "engine/Scene.h"

void TimerController::Initialize() {
    time = defaultTime;
    if (textTime) textTime->text = FormatTime(defaultTime);
    isClockRunning = false;
    ShowPausedMarks();
}

void TimerController::StartClock() {
    isClockRunning = true;
    ShowPausedMarks();
    if (scene()) scene()->RequestFrame();
}

void TimerController::OnClickDone() {
    isClockRunning = false;
    ShowPausedMarks();
}
