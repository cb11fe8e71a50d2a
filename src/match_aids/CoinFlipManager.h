#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class TimerManager;

// A full-screen coin panel: the first tap draws a player and spins the coin until it lands on that player's
// face, a tap during the spin skips to the result, a tap on the result closes the panel and tells the
// variant match flow that the toss is over. The component lives on the panel it runs.
class CoinFlipManager : public engine::Behaviour {
  public:
    static constexpr double kStepSeconds = 0.03;
    static constexpr double kLandedPause = 0.5;

    // --- set in the screen design ---
    int time30forSec = 0;      // minimum spin steps of a toss for player 2 (player 1 gets a fifth more)
    int startRotateAngle = 0;  // degrees per step at the start of a spin
    engine::Ref<engine::Object> coin;  // turns about its horizontal axis: its rotation x is the tilt
    engine::Ref<engine::Object> coinP1;
    engine::Ref<engine::Object> coinP2;
    engine::Ref<engine::Object> textTapToFlip;
    engine::Ref<engine::Object> playerStarts;
    engine::Ref<engine::Text> textStarts;    // only its colour is set here; the wording is the screen's
    engine::Ref<TimerManager> timerManager;  // the clock told who moves first; may be empty

    void showCoinPanel();
    // The panel's single button: draw, skip or close, by stage.
    void buttonClick();
    void flipCoin();
    void skipRotation();
    void showStartingPlayer();
    void hideCoinFlip();

    // 0 waiting for the first tap, 1 spinning, 2 result shown.
    int Stage() const { return stage; }
    int FlippingTime() const { return flippingTime; }
    int PlayerOn() const { return playerOn; }
    int RotateAngle() const { return rotateAngle; }
    int StartingPlayer() const { return startingPlayer; }
    int DesetinaTime() const { return desetinaTime; }
    int DesetinaRotate() const { return desetinaRotate; }
    int MinimumSteps() const { return minimumSteps; }

  private:
    engine::Routine SpinCoin();
    // One spin step; true when the coin has landed.
    bool SpinStep();
    float Tilt() const;
    void SetTilt(float degrees);
    void ShowResult();
    void ShowFace(int player);

    int desetinaTime = 0;
    int desetinaRotate = 0;
    int stage = 0;
    int flippingTime = 0;
    int playerOn = 1;
    int rotateAngle = 10;
    int startingPlayer = 0;
    int minimumSteps = 0;  // this toss's minimum step count
};
