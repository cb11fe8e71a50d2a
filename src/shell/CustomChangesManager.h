#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "shell/NastaveniManager.h"

// Applies a custom edition's changes at start-up: the group's name on a label and an extra background
// placed first in the settings' list.
class CustomChangesManager : public engine::Behaviour {
  public:
    void OnFirstRun() override;

    // --- set in the screen design ---
    bool applyChanges = false;
    bool isZelmari = false;
    engine::Ref<engine::Text> zelmariTextGameObject;
    bool isSpaceBackground = false;
    NastaveniManager::Background spaceBackground;

    void Zelmari();
    void SpaceBackground();
};
