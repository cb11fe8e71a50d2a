/*
 * Opens the settings page of the whole app, moves its audio and background sliders and reads the
 * labels beside them. Each change is followed by one frame before the label is read, and it must
 * show the new value even when the slider sent no notification.
 */
#include <gtest/gtest.h>

#include <string>

#include "WholeAppFixture.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace {

TEST(SettingsSliders, ValueLabelsFollowTheirSliders) {
    WholeApp whole;
    TestApp& app = whole.app;
    app.tap("MenuBar/BtnNastaveni");
    app.frames(1);
    auto text = [&](const char* path) { return app.at(path).GetComponent<engine::Text>()->text.get(); };
    auto& audio = *app.at("Pages/Nastaveni/AudioSlider").GetComponent<engine::Slider>();
    auto& background = *app.at("Pages/Nastaveni/BackgroundSlider").GetComponent<engine::Slider>();
    // Slider positions count from 0 but the label counts from 1, so the total is the maximum plus
    // one and position 1 reads "2 / " and that total. The assertion below makes sure position 1
    // exists.
    const std::string backgrounds = std::to_string(static_cast<int>(background.maxValue) + 1);
    ASSERT_GE(background.maxValue, 1);

    struct Case {
        engine::Slider* slider;
        float value;
        bool notify;  // a player's move, or a setting restored without notifying
        const char* label;
        std::string shown;
    };
    const Case cases[] = {
        {&audio, 0.5f, true, "Pages/Nastaveni/AudioValue", "50 %"},
        {&audio, 0.0f, false, "Pages/Nastaveni/AudioValue", "0 %"},
        {&audio, 1.0f, true, "Pages/Nastaveni/AudioValue", "100 %"},
        {&background, 1, true, "Pages/Nastaveni/BackgroundValue", "2 / " + backgrounds},
        {&background, 0, false, "Pages/Nastaveni/BackgroundValue", "1 / " + backgrounds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.notify)
            c.slider->SetValue(c.value);
        else
            c.slider->SetValueWithoutNotify(c.value);
        app.frames(1);
        EXPECT_EQ(text(c.label), c.shown);
    }
}

}  // namespace
