#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// Shows the left and right arrows of a sideways-scrolling panel only while there is more to see that way.
class ArrowsHiderController : public engine::Behaviour {
  public:
    void OnFirstRun() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> goSipkaVpravo;
    engine::Ref<engine::Object> goSipkaVlevo;
    engine::Ref<engine::Object> goPanel;
    float maxLocalPositionX = 0;  // above it the panel is at its left end: no left arrow
    float minLocalPositionX = 0;  // below it the panel is at its right end: no right arrow

    void OnScrollpanelValueChanged();
};
