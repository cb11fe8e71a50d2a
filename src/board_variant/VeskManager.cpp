/*
 * Publishes the live manager through `instance` and withdraws it only while it is still the
 * published one, so an older manager's end cannot unset its successor.
 */
#include "board_variant/VeskManager.h"

#include "board_variant/CardControllerVesk.h"
#include "match_aids/TimerManager.h"

VeskManager::~VeskManager() {
    if (instance == this) instance = nullptr;
}

void VeskManager::OnCreate() {
    instance = this;
    InitMatchSide();
}

// Out of line: the header only forward-declares these classes.
TimerManager* VeskManager::TimeManager() const {
    return timerManager.get();
}
CardControllerVesk* VeskManager::TmpCardControllerVesk() const {
    return tmpCardControllerVesk.get();
}
