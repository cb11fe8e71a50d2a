#pragma once

#include "engine/Component.h"

// Holds the test-build mark: the version labels turn red with a suffix, match records carry it and the
// music starts muted.
class TestManager : public engine::Behaviour {
  public:
    static inline TestManager* instance = nullptr;

    ~TestManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    bool isTest = false;

    bool IsTest() const { return isTest; }

    // Silences the music through the settings' volume slider, so the user can still raise it.
    void MuteAudio();
};
