/*
 * Turns slider positions into relative changes for the card editor: each handler passes on only
 * the difference from the last position, so 12 to 15 to 14 applies +3, then -1.
 */
#include "board_variant/SliderController.h"

#include "board_variant/CardEditControllerVesk.h"
#include "engine/Object.h"

void SliderController::OnFirstRun() {
    slider = object().GetComponent<engine::Slider>();
    sliderLastValue = MID_VALUE;
    if (!slider) return;
    slider->maxValue = 2 * MID_VALUE;
    slider->SetValue(MID_VALUE);
}

int SliderController::CurrentValue() const {
    // Without a slider this returns the remembered value, so the handlers compute a change of 0.
    return slider ? static_cast<int>(slider->value()) : sliderLastValue;
}

void SliderController::changeValue() {
    int v = CurrentValue();
    if (card) card->setZakladniSila(v - sliderLastValue);
    sliderLastValue = v;
}

void SliderController::changeValueZesileni() {
    int v = CurrentValue();
    if (card) card->addZesileni(v - sliderLastValue);
    sliderLastValue = v;
}

void SliderController::EndDrag() {
    // Reset the remembered value first: the change notified by the snap-back then applies 0.
    sliderLastValue = MID_VALUE;
    if (slider) slider->SetValue(MID_VALUE);
}
