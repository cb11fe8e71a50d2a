#include "board_variant/CardDraggerVesk.h"

#include "board_variant/CardControllerVesk.h"
#include "board_variant/VeskManager.h"

void CardDraggerVesk::OnBeginDrag(const engine::PointerEvent&) {
    VeskManager* manager = VeskManager::instance;
    if (manager) manager->SetRowToDrop(-1);
    lift_.Lift(object(), manager ? manager->movingCardParent.get() : nullptr);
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
    lift_.PutBack(object(), false);
    VeskManager* manager = VeskManager::instance;
    if (!manager) return;
    manager->HideAllSelectionAreasForMovingCard();
    manager->MoveCardToRow();
}

void CardDraggerVesk::OnDestroyed() {
    // Removed in the middle of a drag: the engine sends no end, so the move areas must not stay up.
    if (lift_.lifted() && VeskManager::instance) VeskManager::instance->HideAllSelectionAreasForMovingCard();
}
