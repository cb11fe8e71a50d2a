#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// The live-score web client: each call sends one PATCH request and logs its outcome.
class BRAXO_API : public engine::Behaviour {
public:
    void PostScore(int score1, int score2);
    void NewGame();
    void NewGameSet();
};
