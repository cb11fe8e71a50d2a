/*
 * Counts down by frame time and sleeps between changes of the shown second. OnFrame does the
 * counting and asks for its own next wake-up, so a paused countdown asks for none and OnClickPause
 * has to request a frame to restart the chain.
 */
#include "match_aids/Countdown.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "match_aids/ClockFormat.h"

void Countdown::OnFrame() {
    if (!isClockRunning) return;
    time -= scene()->clock().deltaTime();
    if (time <= 0) {
        time = 0;
        isClockRunning = false;
        // Reads both the time and the running flag, so it comes after they are set.
        ShowPausedMarks();
    } else {
        // The frames in between would show the same text: the desktop loop may sleep until it changes.
        scene()->WakeAt(scene()->clock().time() + SecondsUntilShownChange(time));
    }
    UpdateClockUI();
}

void Countdown::UpdateClockUI() {
    std::string shown = FormatTime(time);
    if (textTimeTurned) textTimeTurned->text = shown;
    if (textTime) textTime->text = std::move(shown);
}

void Countdown::ShowPausedMarks() {
    for (const auto& mark : pausedMarks)
        if (mark) mark->SetActive(!isClockRunning && time > 0);
}

void Countdown::OnClickPause() {
    if (time <= 0)
        isClockRunning = false;
    else
        isClockRunning = !isClockRunning;
    ShowPausedMarks();
    if (isClockRunning && scene()) scene()->RequestFrame();
}

std::string Countdown::FormatTime(float t) {
    return FormatClockTime(t);
}
