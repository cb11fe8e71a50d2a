#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// Sets the gap between the three rows of each player's half from the height the half got, at the first
// run, then removes its own object.
class SizeEditor_Rows : public engine::Behaviour {
  public:
    static constexpr float MINIMAL_PANEL_HEIGHT = 810;
    static constexpr float MINIMAL_SPACING = 30;
    static constexpr float IDEAL_ROW_HEIGHT = 250;

    void OnFirstRun() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> panelPlayer1;
    engine::Ref<engine::Object> panelPlayer2;

    void SetSpacingOfVerticalLayoutGroup(engine::Object* panel);
};
