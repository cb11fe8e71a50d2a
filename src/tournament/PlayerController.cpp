/*
 * Writes the player's name into its label and hands a tap, with the id, to the shared
 * TurnajManagerUnused instance.
 */
#include "tournament/PlayerController.h"

#include "tournament/TurnajManagerUnused.h"

void PlayerController::UpdatePlayerPrefab() {
    if (auto* label = nameGameObject.get()) label->text = playerName;
}

void PlayerController::ShowPlayerEdit() {
    if (TurnajManagerUnused::instance) TurnajManagerUnused::instance->ShowPlayerEdit(id);
}
