#include <cmath>
#include <functional>
#include <string>

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "shell/SliderValueLabel.h"

using ShellWidgets::Label;

namespace {

constexpr float kSliderHeight = 120;

// A slider under its caption, its value at the caption row's right end.
engine::Slider& SettingsSlider(engine::Object& page, ShellDesign& shell, const std::string& name,
                               const std::string& caption, float top,
                               std::function<std::string(const engine::Slider&)> format) {
    engine::Text& label = Label(page, name + "Caption", caption, top, 70, 48, ShellValues::pageMargin);
    label.hAlign = engine::HAlign::Left;
    shell.backgroundTexts.emplace_back(label);
    engine::Object& track = page.CreateChild(name + "Slider");
    ShellWidgets::PlaceTop(track, top + 90, kSliderHeight, ShellValues::pageMargin + 40);
    track.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0});  // the whole track takes the finger
    auto& slider = track.AddComponent<engine::Slider>();
    slider.fillColor = ShellValues::buttonColor;

    engine::Text& value = Label(page, name + "Value", "", top, 70, 48, ShellValues::pageMargin);
    value.hAlign = engine::HAlign::Right;
    value.bold = true;
    shell.backgroundTexts.emplace_back(value);
    auto& follower = value.object().AddComponent<SliderValueLabel>();
    follower.slider = slider;
    follower.label = value;
    follower.format = std::move(format);
    return slider;
}

}  // namespace

void BuildNastaveniPage(engine::Object& page, ShellDesign& shell) {
    ShellWidgets::PageTitle(page, shell, "Nastavení");
    ShellWidgets::Divider(page, shell, 200);

    engine::Slider& background =
        SettingsSlider(page, shell, "Background", "Pozadí", 260, [](const engine::Slider& s) {
            // Which of the backgrounds, counted from 1.
            return std::to_string(std::lround(s.value() - s.minValue) + 1) + " / " +
                   std::to_string(std::lround(s.maxValue - s.minValue) + 1);
        });
    background.wholeNumbers = true;
    background.onValueChanged = [](float) {
        if (NastaveniManager::instance) NastaveniManager::instance->changeBackground();
    };
    shell.backgroundSlider = background;

    engine::Slider& audio = SettingsSlider(
        page, shell, "Audio", "Hlasitost hudby", 540,
        [](const engine::Slider& s) { return std::to_string(std::lround(100 * s.value())) + " %"; });
    audio.minValue = 0;
    audio.maxValue = 1;
    audio.SetValueWithoutNotify(ShellValues::startVolume);
    audio.onValueChanged = [](float) {
        if (NastaveniManager::instance) NastaveniManager::instance->changeAudioVolume();
    };
    shell.audioSlider = audio;

    engine::Text& links = Label(page, "LinksCaption", "Odkazy", 840, 70, 48, ShellValues::pageMargin);
    links.hAlign = engine::HAlign::Left;
    shell.backgroundTexts.emplace_back(links);
    float top = 940;
    int k = 0;
    for (const ShellValues::Link& link : ShellValues::links) {
        std::string url(link.url);
        engine::Object& button =
            ShellWidgets::Button(page, "BtnLink" + std::to_string(k++), std::string(link.label), [url] {
                if (NastaveniManager::instance) NastaveniManager::instance->openURL(url);
            });
        button.SetAnchors({0.5f, 0}, {0.5f, 0});
        button.SetPivot({0.5f, 0});
        button.SetLocalPosition({0, top, 0});
        button.SetSize({700, 130});
        top += 160;
    }
    ShellWidgets::VersionLabel(page, shell);
}
