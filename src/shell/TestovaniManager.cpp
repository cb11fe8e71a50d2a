/*
 * Applies the flag to three background labels at the first run; a false flag hides them even if
 * the design shows them.
 */
#include "shell/TestovaniManager.h"

TestovaniManager::~TestovaniManager() {
    if (instance == this) instance = nullptr;
}

void TestovaniManager::OnCreate() {
    instance = this;
}

void TestovaniManager::OnFirstRun() {
    for (const auto& label : {testovaniTextNaPozadi1, testovaniTextNaPozadi2, testovaniTextNaPozadiHome})
        if (label) label->object().SetActive(testovani);
}
