#pragma once

#include <vector>

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tournament/FractionAppearance.h"

// One faction button of the tournament screens. It keeps whether it is selected or disabled and shows its
// state either by its opacity (several of a group may be selected) or by a mark over it (one of a group).
class FractionSelectorController : public engine::Behaviour, public FractionSprites {
  public:
    enum class Function { STANDARD = 0, ONLY_ONE = 1, FOUR_STATE_ONLY_ONE = 2 };

    // --- set in the screen design ---
    Konstanty::Frakce fraction = Konstanty::Frakce::NONE;
    Function function = Function::STANDARD;
    // The other buttons of the group, never this one: a button listed in its own group would unselect itself.
    std::vector<engine::Ref<FractionSelectorController>> connectedControllers;
    engine::Ref<engine::Image> ButtonImage;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::Object> cross, check, circle;

    void OnCreate() override { Initialize(); }

    void Initialize();
    void OnClickSelectFraction();
    void Unselect();
    void SetAsBanned();
    void SetAsPlayed();
    void buttonOpacity(float opacity);

    bool IsSelected() const { return isSelected; }
    Konstanty::Frakce Fraction() const { return fraction; }
    bool IsDisabled() const { return isDisabled; }

  private:
    static void Show(const engine::Ref<engine::Object>& mark, bool shown);
    void HideMarks();
    // The look of a selected or an unselected button in this button's mode.
    void ShowSelection(bool selected);

    bool isDisabled = false;
    bool isSelected = false;
};
