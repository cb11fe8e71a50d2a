#include "board_classic/NewObjectInfo.h"

void NewObjectInfo::OnCreate() {
    object().SetTag("NewObject");
}

void NewObjectInfo::DestroySelf() {
    if (KardelManager::instance) KardelManager::instance->updateCardsPointsFromAnotherScript();
    // At once: a clear weather or a new game later in the same frame must not meet it again.
    object().DestroyNow();
}
