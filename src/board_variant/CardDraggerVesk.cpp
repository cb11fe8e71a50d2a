#include "board_variant/CardDraggerVesk.h"

#include "board_variant/CardControllerVesk.h"

void CardDraggerVesk::OnBeginDrag(const engine::PointerEvent&) {
    VeskManager* manager = VeskManager::instance;
    if (manager) manager->SetRowToDrop(-1);
    startPosition = object().localPosition();
    startParent = object().parent();
    lift_.Lift(object(), manager ? manager->movingCardParent.get() : nullptr);
    dragging_ = true;
    if (!manager) return;
    manager->SetDroppigObject(VeskManager::toDrop::MOVING_CARD);
    manager->SetTmpCardControllerVesk(object().GetComponent<CardControllerVesk>());
    manager->ShowSelectionAreasForMovingCard();
}

void CardDraggerVesk::OnDrag(const engine::PointerEvent& e) {
    DragLift::Follow(object(), e.position);
}

void CardDraggerVesk::OnEndDrag(const engine::PointerEvent&) {
    // Back into its row as the last card; MoveCardToRow then takes it on if a move area was chosen.
    lift_.Return(object(), startParent.get(), startPosition, false);
    dragging_ = false;
    VeskManager* manager = VeskManager::instance;
    if (!manager) return;
    manager->HideAllSelectionAreasForMovingCard();
    manager->MoveCardToRow();
}

void CardDraggerVesk::OnDestroyed() {
    // Removed in the middle of a drag: the engine sends no end, so the move areas must not stay up.
    if (dragging_ && VeskManager::instance) VeskManager::instance->HideAllSelectionAreasForMovingCard();
}
