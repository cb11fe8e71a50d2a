#include "board_variant/VeskManager.h"

// The match flow. Until it is built, each step is a no-op.
void VeskManager::ActionDone(Konstanty::GameState) {}
void VeskManager::OnClickNovaHra() {}
void VeskManager::OnClickNovaHraCasovana() {}
void VeskManager::OnClickNewRound() {}
void VeskManager::InitNewGame() {}
void VeskManager::CleanRows() {}
void VeskManager::PrepareCenterPanel() {}
