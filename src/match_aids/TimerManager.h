#pragma once

#include <string>

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "match_aids/ClockFace.h"

// The two-player chess clock of a timed variant match. One touch area: a short tap starts the clock or
// passes the turn, a double tap or a long press pauses it. Press lengths and the double-tap window are
// measured in game time of frames in which the clock runs.
class TimerManager : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Text> player1Text;
    engine::Ref<engine::Object> player1Background;
    engine::Ref<engine::Text> player2Text;
    engine::Ref<engine::Object> player2Background;
    engine::Ref<ClockFace> face;  // the running cue and the time-up signal; optional

    // Both times to `time`, backgrounds hidden; once, when the variant board is created.
    void Initialize(float time);
    // A new timed match: stopped, both times reset, player 1 to move.
    void NewGame(float time);
    // Stops the clock; the higher round total moves first, equal totals keep the player to move.
    void NewRound(int player1Sum, int player2Sum);
    void SetStartingPlayer(bool isPlayer1Starting);
    // Times and turn read back after a restart; the clock stays stopped.
    void RestoreTimes(float player1, float player2, bool player1Turn);
    void StartClock();
    void StopClock();
    void SwitchTurn();
    void SetBackgroundActivePlayer(Color32 color);

    // The clock area's finger down and finger up.
    void TimerBtnPressedDown();
    void TimerBtnPressedUp();
    void TimerBtnClick();

    void UpdateClockUI();
    static std::string FormatTime(float time);

    void OnFrame() override;

    float Player1Time() const { return player1Time; }
    float Player2Time() const { return player2Time; }
    bool IsPlayer1Turn() const { return isPlayer1Turn; }
    bool IsClockRunning() const { return isClockRunning; }
    bool IsButtonRecentlyClicked() const { return isButtonRecentlyClicked; }
    float PressTime() const { return pressTime; }
    float LongPressDuration() const { return longPressDuration; }

  private:
    float Now() const;
    void ShowFace();
    void WakeForNextChange();

    float player1Time = 0;
    float player2Time = 0;
    bool isPlayer1Turn = true;
    bool isClockRunning = false;
    bool isButtonPressed = false;
    float buttonPressStartTime = 0;
    float longPressDuration = 0.5f;  // a long press, and also the double-tap window
    bool isButtonRecentlyClicked = false;
    float pressTime = 0;
};
