/*
 * Switches each arrow by comparing the panel's local x with its bound; an x exactly on a bound
 * still shows that arrow.
 */
#include "shell/ArrowsHiderController.h"

void ArrowsHiderController::OnFirstRun() {
    if (goSipkaVlevo) goSipkaVlevo->SetActive(false);
}

void ArrowsHiderController::OnScrollpanelValueChanged() {
    if (!goPanel) return;
    float x = goPanel->localPosition().x;
    if (goSipkaVlevo) goSipkaVlevo->SetActive(x <= maxLocalPositionX);
    if (goSipkaVpravo) goSipkaVpravo->SetActive(x >= minLocalPositionX);
}
