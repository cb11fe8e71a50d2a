/*
 * Registers the test mark for others to query and mutes the music at the first run when the mark
 * is set.
 */
#include "shell/TestManager.h"

#include "engine/Slider.h"
#include "shell/NastaveniManager.h"

TestManager::~TestManager() {
    if (instance == this) instance = nullptr;
}

void TestManager::OnCreate() {
    instance = this;
}

void TestManager::OnFirstRun() {
    if (isTest) MuteAudio();
}

void TestManager::MuteAudio() {
    NastaveniManager* settings = NastaveniManager::instance;
    if (!settings) return;
    if (settings->audioSlider) settings->audioSlider->SetValue(0);
    // Applies the volume directly, without relying on SetValue to notify a listener.
    settings->changeAudioVolume();
}
