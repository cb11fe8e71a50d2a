#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// Copies a screen object's laid-out width, height or both, scaled, into another object's size setting at
// the first run, then removes its own object.
class DimensionTransfer : public engine::Behaviour {
  public:
    enum class DimensionMode { NONE = 0, WIDTH = 1, HEIGHT = 2, BOTH = 3 };

    void OnFirstRun() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> sourceObject;
    DimensionMode sourceDimensions = DimensionMode::NONE;
    engine::Ref<engine::Object> targetObject;
    DimensionMode targetDimensions = DimensionMode::NONE;
    float scalingFactor = 1;
    bool maintainAspectRatio = false;

    void ApplyDimensions();
    void SetSize(float width, float height);
};
