/*
 * Keeps the drag flag and its holder in step.
 */
#include "board_v2/GameManagerV2.h"

#include "board_v2/DragController.h"

void GameManagerV2::Inicialize() {
    SetIsObjectMoving(false);
}

bool GameManagerV2::TakeDragLock(DragController& drag) {
    if (isObjectMoving) return false;
    isObjectMoving = true;
    lockHolder = &drag;
    return true;
}

void GameManagerV2::ReleaseDragLock(const DragController& drag) {
    // A reset empties the holder, so a drag begun before it no longer matches and cannot free a
    // later drag's lock.
    if (!isObjectMoving || lockHolder.get() != &drag) return;
    SetIsObjectMoving(false);
}

void GameManagerV2::SetIsObjectMoving(bool v) {
    isObjectMoving = v;
    lockHolder.reset();
}
