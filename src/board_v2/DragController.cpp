#include "board_v2/DragController.h"

#include "board_variant/VeskManager.h"

void DragController::OnBeginDrag(const engine::PointerEvent&) {
    GameManagerV2* manager = gameManager.get();
    if (!manager || !manager->TakeDragLock(*this)) return;
    lift_.Lift(object(), manager->MovingObjectParent());
    positionToReturn = lift_.localPosition();
    parentToReturn = lift_.parent();
}

void DragController::OnDrag(const engine::PointerEvent& e) {
    if (lift_.lifted()) DragLift::Follow(object(), e.position);
}

void DragController::OnEndDrag(const engine::PointerEvent&) {
    // A refused drag has no place of its own to go back to, and the lock and the drop areas belong to the
    // drag that is running.
    if (!lift_.lifted()) return;
    lift_.PutBack(object(), true);
    if (VeskManager::instance) VeskManager::instance->HideAllSelectionAreas();
    if (GameManagerV2* manager = gameManager.get()) manager->ReleaseDragLock(*this);
}

void DragController::OnDestroyed() {
    // Removed in the middle of its drag: the engine sends no end, and a lock kept would refuse every drag.
    if (!lift_.lifted()) return;
    if (GameManagerV2* manager = gameManager.get()) manager->ReleaseDragLock(*this);
}
