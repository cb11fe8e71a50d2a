#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Slider.h"

class CardEditControllerVesk;

// A relative slider of the card editor: it rests in the middle, a drag by k steps changes the edited value
// by k, and the release snaps it back without changing the value again.
class SliderController : public engine::Behaviour {
  public:
    static constexpr std::int32_t MID_VALUE = 12;

    engine::Ref<CardEditControllerVesk> card;  // set in the screen design

    void OnFirstRun() override;
    void changeValue();
    void changeValueZesileni();
    void EndDrag();

    std::int32_t SliderLastValue() const { return sliderLastValue; }
    engine::Slider* GetSlider() const { return slider.get(); }

  private:
    int CurrentValue() const;  // the slider's value, fraction dropped

    std::int32_t sliderLastValue = MID_VALUE;
    engine::Ref<engine::Slider> slider;
};
