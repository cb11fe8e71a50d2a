#include "board_variant/live_score/BRAXO_API.h"

void BRAXO_API::PostScore(int, int) {}
void BRAXO_API::NewGame() {}
void BRAXO_API::NewGameSet() {}
