#pragma once

#include "engine/Object.h"

class ShellDesign;
class TurnajManager;

// The tournament page: its nine set-up screens, one shown at a time, driven by TurnajManager on its slot.
// Returns the manager, bound to every screen.
TurnajManager& BuildTurnajPage(engine::Object& page, ShellDesign& shell);
