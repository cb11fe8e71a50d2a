/*
 * Builds the settings page from top to bottom: two sliders with captions and values, then a column
 * of link buttons. The settings controller must exist before the page, because the callbacks made
 * here call it. The sliders themselves are returned and reach the controller later, through
 * BindShellControllers, which is why the callbacks can drop the value they are passed.
 */
#include <cmath>
#include <functional>
#include <string>

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellPageText.h"
#include "design/shell/ShellValues.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "shell/SliderValueLabel.h"

namespace {

// Rows of the page from its top; all of it stays above the version label on a 1440-high screen.
constexpr float kCaptionHeight = 70;
constexpr float kSliderHeight = 120;  // the whole track takes the finger
constexpr float kBackgroundTop = 220;
// A slider's block takes 200: caption 70, gap 10, track 120. The background's block therefore ends
// at 420 and this one at 660, each leaving 40 before the next row.
constexpr float kAudioTop = 460;
constexpr float kLinksTop = 700;
constexpr float kLinkHeight = 130;
// Must stay above kLinkHeight or the buttons would overlap; 150 against 130 leaves 20 between
// them.
constexpr float kLinkPitch = 150;
const kit::TextStyle kCaptionStyle{.fontSize = 48, .hAlign = engine::HAlign::Left};

// A slider under its caption, its value at the caption row's right end.
engine::Slider& SettingsSlider(engine::Object& page, BackgroundTinted& tinted, const std::string& name,
                               const std::string& caption, float top,
                               std::function<std::string(const engine::Slider&)> format) {
    tinted.Add(shell_page::Line(page, name + "Caption", caption, top, kCaptionHeight, kCaptionStyle));
    // The box is fully transparent, yet it catches the pointer over its whole height, so the
    // finger need not hit a thin line.
    engine::Object& track = kit::Box(
        page, {.name = name + "Slider",
               .place = kit::TopBand(top + kCaptionHeight + 10, kSliderHeight, ShellValues::pageMargin + 40),
               .colour = engine::Color{0, 0, 0, 0},
               .catchesPointer = true});
    auto& slider = track.AddComponent<engine::Slider>();
    slider.fillColor = ShellValues::buttonColor;

    // Shares the caption's top and height; the opposite alignment keeps the two apart in one row.
    // The text starts empty because the follower below gets the slider, the label and the format
    // that produces it.
    engine::Text& value =
        tinted.Add(shell_page::Line(page, name + "Value", "", top, kCaptionHeight,
                                    {.fontSize = 48, .bold = true, .hAlign = engine::HAlign::Right}));
    auto& follower = value.object().AddComponent<SliderValueLabel>();
    follower.slider = slider;
    follower.label = value;
    follower.format = std::move(format);
    return slider;
}

}  // namespace

SettingsPageParts BuildNastaveniPage(engine::Object& page, const ShellDesign& shell,
                                     NastaveniManager& settings) {
    BackgroundTinted tinted;
    shell_page::Title(page, tinted, "Nastavení");
    shell_page::Divider(page, tinted, ShellValues::dividerTop);
    engine::Ref<NastaveniManager> manager = settings;

    // The format reads the range when it is called, so it holds for any number of backgrounds:
    // with a range of 0 to 4 and a value of 2 it gives "3 / 5".
    engine::Slider& background =
        SettingsSlider(page, tinted, "Background", "Pozadí", kBackgroundTop, [](const engine::Slider& s) {
            // Which of the backgrounds, counted from 1.
            return std::to_string(std::lround(s.value() - s.minValue) + 1) + " / " +
                   std::to_string(std::lround(s.maxValue - s.minValue) + 1);
        });
    background.wholeNumbers = true;
    // The manager is held as a Ref and tested at each call, so moving the slider does nothing if
    // the Ref is empty.
    background.onValueChanged = [manager](float) {
        if (manager) manager->changeBackground();
    };

    engine::Slider& audio = SettingsSlider(
        page, tinted, "Audio", "Hlasitost hudby", kAudioTop,
        [](const engine::Slider& s) { return std::to_string(std::lround(100 * s.value())) + " %"; });
    audio.minValue = 0;
    audio.maxValue = 1;
    // Set after the range and before the callback, without notifying, so that building the page
    // does not call the manager while its slider and audio source are still unbound. The music
    // gets the same start volume in BindShellControllers, so slider and sound begin in agreement.
    audio.SetValueWithoutNotify(ShellValues::startVolume);
    audio.onValueChanged = [manager](float) {
        if (manager) manager->changeAudioVolume();
    };

    tinted.Add(shell_page::Line(page, "LinksCaption", "Odkazy", kLinksTop, kCaptionHeight, kCaptionStyle));
    std::vector<kit::ButtonParts> links;
    float top = kLinksTop + kCaptionHeight + 20;
    for (const ShellValues::Link& link : ShellValues::links) {
        // The count before the push gives the names BtnLink0, BtnLink1 and so on. The callback
        // owns a copy of the address, so it does not depend on the loop's variable.
        kit::ButtonDef def =
            shell_page::ButtonLook("BtnLink" + std::to_string(links.size()), std::string(link.label),
                                   [manager, url = std::string(link.url)] {
                                       if (manager) manager->openURL(url);
                                   });
        def.place = kit::At({0.5f, 0}, {700, kLinkHeight}, {0, top, 0});
        links.push_back(kit::Button(page, std::move(def)));
        top += kLinkPitch;
    }
    engine::Text& version = shell_page::VersionLabel(page, shell.config.testBuild);
    return {background, audio, std::move(links), version, std::move(tinted)};
}
