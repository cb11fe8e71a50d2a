#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"

// Writes a slider's value into a label, also when the value was set without notifying (a restored setting).
// It only compares while its page is shown, and writes only a changed text.
class SliderValueLabel : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> label;
    std::function<std::string(const engine::Slider&)> format;

    void OnFirstRun() override { Refresh(); }
    void OnFrame() override { Refresh(); }
    void Refresh();
};
