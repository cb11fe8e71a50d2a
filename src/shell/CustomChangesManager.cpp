#include "shell/CustomChangesManager.h"

#include <vector>

void CustomChangesManager::OnFirstRun() {
    if (!applyChanges) return;
    Zelmari();
    SpaceBackground();
}

void CustomChangesManager::Zelmari() {
    if (isZelmari && zelmariTextGameObject) zelmariTextGameObject->text = "Zelmáři";
}

void CustomChangesManager::SpaceBackground() {
    NastaveniManager* settings = NastaveniManager::instance;
    if (!isSpaceBackground || !settings) return;
    std::vector<NastaveniManager::Background> list;
    list.reserve(settings->backgrounds.size() + 1);
    list.push_back(spaceBackground);
    list.insert(list.end(), settings->backgrounds.begin(), settings->backgrounds.end());
    settings->backgrounds = std::move(list);
    // The settings may have sized the slider for the shorter list already; it must reach the new last entry.
    if (settings->backgroundSlider)
        settings->backgroundSlider->maxValue = static_cast<float>(settings->backgrounds.size() - 1);
    settings->changeBackground();
}
