#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// A panel that counts a time down to zero in minutes and seconds and can be paused. It counts only while
// its panel is shown (the component lives on the panel). The two countdowns differ only in how they start
// and in what their done button does.
class Countdown : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Text> textTime;
    // The same time turned to the other side of the table; optional.
    engine::Ref<engine::Text> textTimeTurned;
    // Shown while the countdown is paused with time left (not when it has run out).
    std::vector<engine::Ref<engine::Object>> pausedMarks;

    void OnFrame() override;
    void UpdateClockUI();
    // The pause button. A finished countdown cannot be resumed.
    void OnClickPause();
    static std::string FormatTime(float time);

    float Time() const { return time; }
    bool IsClockRunning() const { return isClockRunning; }

  protected:
    void ShowPausedMarks();

    float time = 0;
    bool isClockRunning = false;
};
