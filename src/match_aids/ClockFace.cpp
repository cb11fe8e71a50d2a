/*
 * Turns the clock's state into layout and signals: Show places both halves and the divider from
 * one split value and sets marks and font sizes, while TimeUp plays the clip and starts the Flash
 * routine on the half that ran out. References left empty are skipped.
 */
#include "match_aids/ClockFace.h"

#include "engine/Scene.h"

namespace {
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void ClockFace::Show(bool running, bool player1Turn) {
    // Player 2's half is on top: the split is where his half ends.
    float split = 0.5f;
    // With player 1 to move the split is 1 - 0.62 = 0.38, so his half spans 0.38 to 1; with player
    // 2 it is 0.62.
    if (running) split = player1Turn ? 1 - kRunningShare : kRunningShare;
    if (player2.half) player2.half->SetAnchors({0, 0}, {1, split});
    if (player1.half) player1.half->SetAnchors({0, split}, {1, 1});
    if (divider) divider->SetAnchors({0, split}, {1, split});
    for (bool isPlayer1 : {true, false}) {
        Half& h = isPlayer1 ? player1 : player2;
        bool runs = running && isPlayer1 == player1Turn;
        SetShown(h.runningMark, runs);
        if (h.time) h.time->fontSize = !running ? kStoppedFont : runs ? kRunningFont : kWaitingFont;
    }
}

void ClockFace::TimeUp(bool isPlayer1) {
    if (scene()) scene()->platform().PlayMusic(kTimeUpClip, false);
    Half& h = isPlayer1 ? player1 : player2;
    if (h.flash) object().StartRoutine(Flash(h.flash));
}

engine::Routine ClockFace::Flash(engine::Ref<engine::Object> flash) {
    // Waits, not frames: between the steps the loop may sleep.
    flashing_ = true;
    for (int i = 0; i < kFlashes && flash; ++i) {
        flash->SetActive(true);
        co_await engine::WaitSeconds{kFlashSeconds};
        // The object may have gone during the wait, so it is tested again before use.
        if (!flash) break;
        flash->SetActive(false);
        co_await engine::WaitSeconds{kFlashSeconds};
    }
    flashing_ = false;
}
