#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"

class CoinFlipManager;

// The settings page: background and music volume sliders, the link buttons, and the app's start-up steps
// (coin panels open, editor and effects tray closed, the screen kept awake until quit).
class NastaveniManager : public engine::Behaviour {
  public:
    // The text colour that suits a background; indexes Konstanty::textColors.
    enum class Colors { Black = 0, White = 1 };

    struct Background {
        std::string image;  // picture id in engine::PictureLibrary
        Colors color = Colors::Black;
    };

    static inline NastaveniManager* instance = nullptr;

    ~NastaveniManager() override;
    void OnCreate() override;
    void OnFirstRun() override;
    void OnQuit() override;

    // --- set in the screen design ---
    std::string checkSprite, crossSprite;
    engine::Ref<CoinFlipManager> coinFlipController;
    engine::Ref<CoinFlipManager> coinFlipControllerKardel;
    engine::Ref<engine::Slider> backgroundSlider;
    engine::Ref<engine::Object> background;
    std::vector<Background> backgrounds;
    std::vector<engine::Ref<engine::Text>> textsBackgroungDependent;
    std::vector<engine::Ref<engine::Object>> objectsBackgrounDependent;
    engine::Ref<engine::Slider> audioSlider;
    engine::Ref<engine::AudioSource> audioSource;

    void inicializujStartAplikace();
    void changeBackground();
    void changeAudioVolume();
    // Opens a link of the settings page; only web addresses (http, https) are handed to the platform.
    void openURL(std::string_view url);

    // The entry the background slider points to, or null when there is none.
    const Background* CurrentBackground() const;

  private:
    void ShowBackground(const Background& entry);
};
