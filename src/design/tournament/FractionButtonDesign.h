#pragma once

#include <string>
#include <vector>

#include "design/kit/Placement.h"
#include "design/tournament/TournamentValues.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "tournament/FractionIconController.h"
#include "tournament/FractionSelectorController.h"

// One group of faction buttons, one per faction in enumeration order, laid out in a grid.
struct FractionGroup {
    engine::Object& grid;
    std::vector<engine::Ref<FractionSelectorController>> buttons;
};

struct FractionGroupDef {
    std::string name{};
    kit::Placement place{};  // the grid's rectangle; the buttons sit centred in it
    FractionSelectorController::Function function = FractionSelectorController::Function::STANDARD;
    int columns = TournamentValues::fractionColumns;
    float buttonSize = TournamentValues::fractionButtonSize;
    float gap = TournamentValues::fractionButtonGap;
};

// A faction button `size` units square: its plate takes the taps, the emblem is its image, the code under
// it its text and the three marks lie over it.
FractionSelectorController& BuildFractionButton(engine::Object& parent, Konstanty::Frakce fraction,
                                                FractionSelectorController::Function function, float size);

// The six buttons of a group; each button's connected buttons are the other five.
FractionGroup BuildFractionGroup(engine::Object& parent, FractionGroupDef def);

// An emblem with the faction code under it on a plate `size` units square, placed by `anchor` and `offset`
// as kit::At places it.
FractionIconController& BuildFractionIcon(engine::Object& parent, std::string name, float size,
                                          engine::Vec2 anchor, engine::Vec3 offset = {});
