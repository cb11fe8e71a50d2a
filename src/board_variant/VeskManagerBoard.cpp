#include "board_variant/VeskManager.h"

#include "board_variant/CardControllerVesk.h"

// The board actions. Until they are built, each is a no-op.
void VeskManager::CreateNewObjectByDropping(int) {}
void VeskManager::ShowSelectionAreasByDraggingObjectRow(toDrop) {}
void VeskManager::HideAllSelectionAreas() {}
void VeskManager::ShowSelectionAreasForMovingCard() {}
void VeskManager::HideAllSelectionAreasForMovingCard() {}
void VeskManager::MoveCardToRow() {}
void VeskManager::ZahrajSpaleni() {}
void VeskManager::ZahrajSezehnutiRada(int) {}
void VeskManager::createSecondFrFoRa(int) {}
void VeskManager::OpenEdit(CardControllerVesk* cardController, const Konstanty::CardVesk& c, int r) {
    tmpCardControllerVesk = cardController;
    card = c;
    row = r;
}
void VeskManager::CloseEdit() {}
void VeskManager::DeleteCard() {}
void VeskManager::DuplicateCard() {}
void VeskManager::updateLastPlayedCard() {}
void VeskManager::OpenEffects() {}
void VeskManager::CloseEffects() {}
engine::Routine VeskManager::updateCardsPointsAfterSecond(float waitTime) { co_await engine::WaitSeconds{waitTime}; }
void VeskManager::updateCardsPointsFromAnotherScript() { object().StartRoutine(updateCardsPointsAfterSecond(0.1f)); }
void VeskManager::SetTmpCardControllerVesk(CardControllerVesk* c) { tmpCardControllerVesk = c; }
