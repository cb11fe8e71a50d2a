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
    } else {
        // The frames in between would show the same text: the desktop loop may sleep until it changes.
        scene()->WakeAt(scene()->clock().time() + SecondsUntilShownChange(time));
    }
    UpdateClockUI();
}

void Countdown::UpdateClockUI() {
    if (textTime) textTime->text = FormatTime(time);
}

void Countdown::OnClickPause() {
    if (time <= 0)
        isClockRunning = false;
    else
        isClockRunning = !isClockRunning;
    if (isClockRunning && scene()) scene()->RequestFrame();
}

std::string Countdown::FormatTime(float t) {
    return FormatClockTime(t);
}
