#include "match_aids/TimerManager.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "match_aids/ClockFormat.h"

namespace {
// Past the moment a wake-up is for, so that the frame then has counted far enough.
constexpr double kWakeMargin = 0.002;

void Hide(const engine::Ref<engine::Object>& o) {
    if (o) o->SetActive(false);
}
}  // namespace

float TimerManager::Now() const {
    return scene() ? static_cast<float>(scene()->clock().time()) : 0.0f;
}

void TimerManager::Initialize(float time) {
    Hide(player1Background);
    Hide(player2Background);
    player1Time = time;
    player2Time = time;
    ShowFace();
    UpdateClockUI();
}

void TimerManager::NewGame(float time) {
    StopClock();
    player1Time = time;
    player2Time = time;
    Hide(player2Background);
    Hide(player1Background);
    isPlayer1Turn = true;
    ShowFace();
    UpdateClockUI();
}

void TimerManager::NewRound(int player1Sum, int player2Sum) {
    StopClock();
    if (player1Sum != player2Sum) SetStartingPlayer(player1Sum > player2Sum);
}

void TimerManager::SetStartingPlayer(bool isPlayer1Starting) {
    isPlayer1Turn = isPlayer1Starting;
    SetBackgroundActivePlayer(Konstanty::LIGHT_GREEN);
}

void TimerManager::RestoreTimes(float player1, float player2, bool player1Turn) {
    StopClock();
    player1Time = player1;
    player2Time = player2;
    SetStartingPlayer(player1Turn);
    UpdateClockUI();
}

void TimerManager::StartClock() {
    isClockRunning = true;
    SetBackgroundActivePlayer(Konstanty::GREEN);
    if (scene()) scene()->RequestFrame();
}

void TimerManager::StopClock() {
    isClockRunning = false;
    SetBackgroundActivePlayer(Konstanty::LIGHT_GREEN);
}

void TimerManager::SwitchTurn() {
    if (!isClockRunning) return;
    isPlayer1Turn = !isPlayer1Turn;
    SetBackgroundActivePlayer(Konstanty::GREEN);
}

void TimerManager::SetBackgroundActivePlayer(Color32 color) {
    const auto& active = isPlayer1Turn ? player1Background : player2Background;
    const auto& other = isPlayer1Turn ? player2Background : player1Background;
    if (active) {
        if (auto* image = active->GetComponent<engine::Image>()) image->color = color.ToColor();
        active->SetActive(true);
    }
    Hide(other);
    ShowFace();
}

void TimerManager::ShowFace() {
    if (face) face->Show(isClockRunning, isPlayer1Turn);
}

void TimerManager::TimerBtnPressedDown() {
    isButtonPressed = true;
    buttonPressStartTime = Now();
}

void TimerManager::TimerBtnPressedUp() {
    // A release without its press (the press began before a reset) is no tap.
    if (isButtonPressed && Now() - buttonPressStartTime < longPressDuration) TimerBtnClick();
    isButtonPressed = false;
    buttonPressStartTime = 0;
}

void TimerManager::TimerBtnClick() {
    if (!isClockRunning) {
        StartClock();  // resumes for the player to move; the turn does not pass
        return;
    }
    if (isButtonRecentlyClicked) {
        // Second tap of a double tap: its first tap already passed the turn, so SwitchTurn below does
        // nothing.
        isButtonRecentlyClicked = false;
        StopClock();
    } else {
        isButtonRecentlyClicked = true;
    }
    SwitchTurn();
}

void TimerManager::OnFrame() {
    if (!isClockRunning) return;
    float dt = scene()->clock().deltaTime();

    if (isButtonRecentlyClicked) {
        if (pressTime >= longPressDuration) {
            isButtonRecentlyClicked = false;
            pressTime = 0;
        }
        pressTime += dt;
    }

    if (isButtonPressed && Now() - buttonPressStartTime >= longPressDuration) StopClock();

    // The frame in which a long press stopped the clock still counts: the player was thinking during it.
    float& remaining = isPlayer1Turn ? player1Time : player2Time;
    const bool hadTime = remaining > 0;
    remaining -= dt;
    if (remaining <= 0) {
        remaining = 0;
        StopClock();
        // Only the moment the time runs out: a restarted clock at 00:00 stops again without a signal.
        if (hadTime && face) face->TimeUp(isPlayer1Turn);
    }

    UpdateClockUI();
    if (isClockRunning) WakeForNextChange();
}

// The frames between now and the next moment something changes would show and decide nothing new: the
// desktop loop may sleep until the shown second changes, the double-tap window has counted its time, or a
// held press becomes a long one. Input ends the sleep earlier (a tap's frame comes after a frame that
// counts the time slept).
void TimerManager::WakeForNextChange() {
    double now = scene()->clock().time();
    double next = now + SecondsUntilShownChange(isPlayer1Turn ? player1Time : player2Time);
    if (isButtonRecentlyClicked && pressTime < longPressDuration)
        next = std::min(next, now + static_cast<double>(longPressDuration - pressTime) + kWakeMargin);
    if (isButtonPressed)
        next = std::min(next, static_cast<double>(buttonPressStartTime) + longPressDuration + kWakeMargin);
    scene()->WakeAt(next);
}

void TimerManager::UpdateClockUI() {
    if (player1Text) player1Text->text = FormatTime(player1Time);
    if (player2Text) player2Text->text = FormatTime(player2Time);
}

std::string TimerManager::FormatTime(float time) {
    return FormatClockTime(time);
}
