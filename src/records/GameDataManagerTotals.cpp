#include "records/GameDataManager.h"

// The totals on the board now stand for the round in progress.
void GameDataManager::SendData() {
    SendData(0, 0);
}
