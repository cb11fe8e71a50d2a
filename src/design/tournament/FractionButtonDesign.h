#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "tournament/FractionIconController.h"
#include "tournament/FractionSelectorController.h"

// One group of faction buttons, one per faction in enumeration order, laid out in a grid.
struct FractionGroup {
    engine::Object& grid;
    std::vector<engine::Ref<FractionSelectorController>> buttons;
};

// A faction button: its plate takes the taps, the emblem is its image, the code under it its text and the
// three marks lie over it.
FractionSelectorController& BuildFractionButton(engine::Object& parent, Konstanty::Frakce fraction,
                                                FractionSelectorController::Function function);

// The six buttons of a group under a grid of `columns` whose top edge is at `top`; each button's connected
// buttons are the other five.
FractionGroup BuildFractionGroup(engine::Object& parent, std::string name,
                                 FractionSelectorController::Function function, float top, int columns);

// An emblem with the faction code under it, `size` units square, its centre at `centre` of its parent's top
// edge.
FractionIconController& BuildFractionIcon(engine::Object& parent, std::string name, float top, float size);
