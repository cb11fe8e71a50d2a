#include "board_variant/VeskScoreManager.h"
#include "records/GameDataManager.h"

// The totals on the board now stand for the round in progress.
void GameDataManager::SendData() {
    VeskScoreManager* score = VeskScoreManager::instance;
    SendData(score ? score->player1.sum : 0, score ? score->player2.sum : 0);
}
