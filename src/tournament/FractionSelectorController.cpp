#include "tournament/FractionSelectorController.h"

namespace {
constexpr float kDimmed = 0.3f;
}

void FractionSelectorController::Show(const engine::Ref<engine::Object>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

void FractionSelectorController::HideMarks() {
    Show(check, false);
    Show(cross, false);
    Show(circle, false);
}

void FractionSelectorController::Initialize() {
    isDisabled = false;
    isSelected = false;
    HideMarks();
    ApplyFractionLook(fraction, *this, ButtonImage.get(), ButtonText.get());
    // After the colour, so that a dimmed button starts dimmed whatever its palette alpha.
    if (function == Function::STANDARD) buttonOpacity(kDimmed);
}

void FractionSelectorController::ShowSelection(bool selected) {
    switch (function) {
        case Function::FOUR_STATE_ONLY_ONE:
            Show(circle, selected);
            break;
        case Function::ONLY_ONE:
            Show(cross, selected);
            break;
        case Function::STANDARD:
            buttonOpacity(selected ? 1.0f : kDimmed);
            break;
    }
}

void FractionSelectorController::OnClickSelectFraction() {
    if (isDisabled) return;
    if (isSelected) {
        isSelected = false;
        ShowSelection(false);
        return;
    }
    isSelected = true;
    ShowSelection(true);
    if (function == Function::STANDARD) return;
    // A copy: an unselected button may not change the list, but a design may rebuild groups at any time.
    auto group = connectedControllers;
    for (auto& other : group)
        if (other) other->Unselect();
}

void FractionSelectorController::Unselect() {
    if (isDisabled) return;
    isSelected = false;
    HideMarks();
    if (function == Function::STANDARD) buttonOpacity(kDimmed);
}

void FractionSelectorController::SetAsBanned() {
    Unselect();
    isDisabled = true;
    Show(cross, true);
}

void FractionSelectorController::SetAsPlayed() {
    Unselect();
    isDisabled = true;
    Show(check, true);
}

void FractionSelectorController::buttonOpacity(float opacity) {
    if (!ButtonImage) return;
    // The colour is replaced as a whole, so that the image knows it changed.
    engine::Color colour = ButtonImage->color;
    colour.a = opacity;
    ButtonImage->color = colour;
}
