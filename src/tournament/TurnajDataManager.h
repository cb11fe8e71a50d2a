#pragma once

#include "engine/Component.h"

// The tournament's data component. What it is to hold is not settled yet, so its steps do nothing.
class TurnajDataManager : public engine::Behaviour {
  public:
    void OnFirstRun() override {}
    void OnFrame() override {}
};
