/*
 * Sets the app up at its first run, then answers the settings page's sliders and links. The
 * background slider holds an index into backgrounds: CurrentBackground turns its value into an
 * entry, and ShowBackground applies that entry to the picture, the labels and the tinted objects.
 * PatchesDatabaze reads the same entry when it builds its views, and changeBackground recolours
 * those views later.
 */
#include "shell/NastaveniManager.h"

#include <cctype>
#include <cmath>

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "match_aids/CoinFlipManager.h"
#include "shell/PatchesDatabaze.h"

namespace {
bool IsWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Control characters and spaces never belong in an address handed to the system's opener.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}
}  // namespace

NastaveniManager::~NastaveniManager() {
    if (instance == this) instance = nullptr;
}

void NastaveniManager::OnCreate() {
    instance = this;
}

void NastaveniManager::OnFirstRun() {
    inicializujStartAplikace();
    if (!backgrounds.empty()) {
        if (backgroundSlider) {
            // The range is set before the value: 4 backgrounds give 0 to 3. The value is set
            // without notifying, so the first entry is applied by the direct call below.
            backgroundSlider->minValue = 0;
            backgroundSlider->maxValue = static_cast<float>(backgrounds.size() - 1);
            backgroundSlider->SetValueWithoutNotify(0);
        }
        ShowBackground(backgrounds[0]);
    }
    // The music plays from the start, at the volume the design gives the player.
    if (audioSource) audioSource->Play();
    scene()->platform().SetKeepScreenAwake(true);
}

void NastaveniManager::OnQuit() {
    scene()->platform().SetKeepScreenAwake(false);
}

void NastaveniManager::inicializujStartAplikace() {
    if (coinFlipController) coinFlipController->showCoinPanel();
    if (coinFlipControllerKardel) coinFlipControllerKardel->showCoinPanel();
    if (VeskManager* vesk = VeskManager::instance) {
        if (vesk->cardEditPanel) vesk->cardEditPanel->SetActive(false);
        if (vesk->effectsPanel) vesk->effectsPanel->SetActive(false);
    }
}

const NastaveniManager::Background* NastaveniManager::CurrentBackground() const {
    if (backgrounds.empty()) return nullptr;
    float value = backgroundSlider ? backgroundSlider->value() : 0;
    // The fraction is dropped, so 1.9 picks entry 1. Without a slider the value is 0, the first
    // entry.
    auto index = static_cast<long>(std::trunc(value));
    if (index < 0 || index >= static_cast<long>(backgrounds.size())) return nullptr;
    // Points into the vector, so it holds only until backgrounds is changed.
    return &backgrounds[static_cast<size_t>(index)];
}

void NastaveniManager::ShowBackground(const Background& entry) {
    if (background)
        if (auto* image = background->GetComponent<engine::Image>()) image->picture = entry.image;
    // The enum value is the index, so a new entry in Colors needs a matching element in
    // textColors.
    engine::Color c = Konstanty::textColors[static_cast<size_t>(entry.color)].ToColor();
    for (const auto& label : textsBackgroungDependent)
        if (label) label->color = c;
    for (const auto& object : objectsBackgrounDependent)
        if (object)
            if (auto* image = object->GetComponent<engine::Image>()) image->color = c;
}

void NastaveniManager::changeBackground() {
    const Background* entry = CurrentBackground();
    if (!entry) return;
    ShowBackground(*entry);
    if (PatchesDatabaze::instance)
        PatchesDatabaze::instance->SetPatchesColor(Konstanty::textColors[static_cast<size_t>(entry->color)]);
}

void NastaveniManager::changeAudioVolume() {
    // With either the player or the slider missing, the volume stays as it is.
    if (audioSource && audioSlider) audioSource->SetVolume(audioSlider->value());
}

void NastaveniManager::openURL(std::string_view url) {
    engine::Platform& platform = scene()->platform();
    if (!IsWebAddress(url)) {
        platform.LogWarning("Refused to open a link that is not a web address");
        return;
    }
    if (!platform.OpenUrl(url)) platform.LogWarning("The system could not open the link");
}
