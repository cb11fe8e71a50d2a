#include "board_classic/Drag.h"

void Drag::OnBeginDrag(const engine::PointerEvent&) {
    KardelManager* manager = KardelManager::instance;
    lift_.Lift(object(), manager ? manager->movingCardParent.get() : nullptr);
    if (!manager) return;
    manager->SetDroppigObject(toDrop);
    manager->ShowSelectionAreasByDraggingObjectRow(toDrop);
}

void Drag::OnDrag(const engine::PointerEvent& e) {
    DragLift::Follow(object(), e.position);
}

void Drag::OnEndDrag(const engine::PointerEvent&) {
    KardelManager* manager = KardelManager::instance;
    // The icons keep their order under the centre panel, so each goes back to its own place.
    lift_.PutBack(object(), manager ? manager->centerPanel.get() : nullptr, true);
    if (manager) manager->HideAllSelectionAreas();
}

void Drag::OnDestroyed() {
    if (lift_.lifted() && KardelManager::instance) KardelManager::instance->HideAllSelectionAreas();
}
