#pragma once

#include "design/ControllerSlots.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/MenuManager.h"

class TurnajManager;

// What the tournament page's builder made.
struct TurnajPage {
    TurnajManager& manager;  // on its slot, bound to every screen
    engine::Object& confirmationScreen;
    // On the confirmation screen under its start button: room for another tool of the page (the round-robin
    // table's button), shown whenever no set-up is under way.
    engine::Object& entrySlot;
};

// The tournament page: its nine set-up screens, one shown at a time, driven by TurnajManager on its slot.
// The button to the board switches pages through `menu` (none in a page built on its own).
TurnajPage BuildTurnajPage(engine::Object& page, const ControllerSlots& slots,
                           engine::Ref<MenuManager> menu = {});

// Moves `entry`, built elsewhere for this page, into the entry slot and makes it fill the slot.
void PlaceInEntrySlot(const TurnajPage& page, engine::Object& entry);
