#include "board_variant/NewObjectInfoVesk.h"

void NewObjectInfoVesk::OnCreate() {
    object().SetTag("NewObject");
}

void NewObjectInfoVesk::DestroySelf() {
    if (VeskManager::instance) VeskManager::instance->updateCardsPointsFromAnotherScript();
    // Removed at the end of the frame, well before the delayed recount looks at the row.
    object().Destroy();
}
