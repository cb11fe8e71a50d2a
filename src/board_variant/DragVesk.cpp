#include "board_variant/DragVesk.h"

void DragVesk::OnBeginDrag(const engine::PointerEvent&) {
    VeskManager* manager = VeskManager::instance;
    lift_.Lift(object(), manager ? manager->movingCardParent.get() : nullptr);
    if (!manager) return;
    manager->SetDroppigObject(toDrop);
    manager->ShowSelectionAreasByDraggingObjectRow(toDrop);
    manager->CloseEffects();
}

void DragVesk::OnDrag(const engine::PointerEvent& e) {
    DragLift::Follow(object(), e.position);
}

void DragVesk::OnEndDrag(const engine::PointerEvent&) {
    // The tray keeps its order: the item goes back to its own place, not to the end.
    lift_.PutBack(object(), true);
    if (VeskManager::instance) VeskManager::instance->HideAllSelectionAreas();
}

void DragVesk::OnDestroyed() {
    if (lift_.lifted() && VeskManager::instance) VeskManager::instance->HideAllSelectionAreas();
}
