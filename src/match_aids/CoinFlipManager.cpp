#include "match_aids/CoinFlipManager.h"

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "engine/Scene.h"
#include "match_aids/TimerManager.h"
#include "shell/MenuManager.h"

namespace {
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void CoinFlipManager::showCoinPanel() {
    if (MenuManager::instance) MenuManager::instance->hideNabidky();
    // A spin (or the pause after a landing) of an earlier toss must not touch the new one.
    object().StopAllRoutines();
    object().SetActive(true);
    stage = 0;
    Show(textTapToFlip, true);
    Show(coinP1, false);
    Show(coinP2, false);
    Show(playerStarts, false);
    flippingTime = 0;
    playerOn = 1;
    rotateAngle = 10;
    startingPlayer = 0;
}

void CoinFlipManager::buttonClick() {
    switch (stage) {
        case 0:
            flipCoin();
            break;
        case 1:
            skipRotation();
            break;
        case 2:
            hideCoinFlip();
            break;
        default:
            break;
    }
}

void CoinFlipManager::flipCoin() {
    Show(textTapToFlip, false);
    Show(coin, true);
    Show(coinP1, true);
    Show(coinP2, false);
    stage = 1;
    startingPlayer = scene()->platform().RandomRange(1, 3);
    // Player 1's spin is a fifth longer, so the two results do not come after the same number of steps.
    minimumSteps = startingPlayer == 1 ? time30forSec + 2 * (time30forSec / 10) : time30forSec;
    desetinaTime = minimumSteps / 10;
    desetinaRotate = startRotateAngle / 10;
    rotateAngle = startRotateAngle;
    object().StartRoutine(SpinCoin());
}

engine::Routine CoinFlipManager::SpinCoin() {
    for (;;) {
        bool landed = SpinStep();
        if (stage != 1) co_return;
        if (landed) {
            co_await engine::WaitSeconds{kLandedPause};
            showStartingPlayer();
            co_return;
        }
        if (desetinaTime > 0 && flippingTime % desetinaTime == 0 && rotateAngle > desetinaRotate)
            rotateAngle -= desetinaRotate;
        co_await engine::WaitSeconds{kStepSeconds};  // the desktop loop wakes for it by itself
    }
}

bool CoinFlipManager::SpinStep() {
    ++flippingTime;
    float tilt = Tilt();
    if (90.0f - static_cast<float>(rotateAngle) <= tilt && tilt <= 90.0f) {
        // About edge-on: the other face comes round, seen edge-on from the other side.
        ShowFace(playerOn == 2 ? 1 : 2);
        tilt = -90.0f;
    }
    tilt += static_cast<float>(rotateAngle);
    SetTilt(tilt);
    return flippingTime >= minimumSteps && playerOn == startingPlayer && tilt >= 0.0f && tilt < 2.0f;
}

void CoinFlipManager::ShowFace(int player) {
    Show(coinP1, player == 1);
    Show(coinP2, player != 1);
    playerOn = player;
}

float CoinFlipManager::Tilt() const {
    return coin ? coin->localRotation().x : 0.0f;
}

void CoinFlipManager::SetTilt(float degrees) {
    if (!coin) return;
    engine::Vec3 r = coin->localRotation();
    r.x = degrees;
    coin->SetLocalRotation(r);
}

void CoinFlipManager::showStartingPlayer() {
    object().StopAllRoutines();
    ShowResult();
}

void CoinFlipManager::skipRotation() {
    // Ends the spin now rather than at its next step, which would tilt the coin we lay flat here.
    object().StopAllRoutines();
    if (coin) coin->SetLocalRotation({0, 0, 0});
    ShowFace(startingPlayer == 1 ? 1 : 2);
    ShowResult();
}

void CoinFlipManager::ShowResult() {
    stage = 2;
    if (textStarts)
        textStarts->color = (startingPlayer == 1 ? Konstanty::BLUE_UI : Konstanty::RED_UI).ToColor();
    Show(playerStarts, true);
    if (timerManager) timerManager->SetStartingPlayer(startingPlayer == 1);
}

void CoinFlipManager::hideCoinFlip() {
    object().SetActive(false);
    // Every coin panel, the classic board's too, ends the variant match's toss step.
    if (VeskManager::instance) VeskManager::instance->ActionDone(Konstanty::GameState::COIN_FLIP);
}
