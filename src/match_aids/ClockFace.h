#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

// What the chess clock shows beside its palette colours, so that the running player can be told from
// across the table: the half of the player to move grows while his time runs and carries a "running"
// mark; a time that runs out plays a short signal and flashes that player's half.
class ClockFace : public engine::Behaviour {
  public:
    // The clip a time that runs out asks the platform to play once.
    static constexpr std::string_view kTimeUpClip = "signal-time-up";
    static constexpr float kRunningShare = 0.62f;  // of the clock's height, for the running half
    // Each time's line stays inside its own half (a line is about 1.17 times its font), so the grown time
    // never runs into the other one: 126 of the running half's 131 units, 73 of the other's 80, and 103 of
    // the 106 that each half has while the clock is stopped.
    static constexpr float kRunningFont = 108;
    static constexpr float kWaitingFont = 62;  // the other half while one runs
    static constexpr float kStoppedFont = 88;  // both halves while the clock is stopped
    static constexpr int kFlashes = 4;
    static constexpr double kFlashSeconds = 0.25;

    // --- set in the screen design ---
    struct Half {
        engine::Ref<engine::Object> half;  // anchored in the clock; player 2's on top
        engine::Ref<engine::Text> time;
        engine::Ref<engine::Object> runningMark;
        engine::Ref<engine::Object> flash;
    };
    Half player1;
    Half player2;
    engine::Ref<engine::Object> divider;

    void Show(bool running, bool player1Turn);
    void TimeUp(bool player1);

    bool IsFlashing() const { return flashing_; }

  private:
    engine::Routine Flash(engine::Ref<engine::Object> flash);
    bool flashing_ = false;
};
