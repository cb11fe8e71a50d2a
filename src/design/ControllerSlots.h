#pragma once

#include <string_view>

#include "engine/Object.h"

// Controllers live on objects of their own under the root's "Controllers" object. Their order there is the
// app's start-up order: first-run steps run in tree order.
inline constexpr std::string_view kControllerSlots[] = {
    "VeskManager",       // creation: countdown panel, chess clock, centre panel
    "NastaveniManager",  // coin panels, editor and tray hidden, background 0, screen kept awake
    "CustomChangesManager",
    "TestManager",  // a test build mutes the music
    "TestovaniManager",
    "VeskScoreManager",  // recounts the empty board and posts its totals
    "KardelManager",     // recounts the empty classic board
    "BRAXO_API",
    "TimerManager",
    "TimerBetwennRoundsController",
    "CoinFlipManager",
    "MenuManager",        // version labels, home page
    "GameDataManager",    // resets the match record
    "CloudStoreManager",  // opens the document store
    "PatchesDatabaze",    // builds the release notes
    // loads the round-robin table from its file
    "TurnajManagerUnused",
    "LayoutHelpers",  // size their targets and remove themselves
    "NoticeBoard",    // the home page's notices
    "TurnajManager",  // the tournament set-up opens at its confirmation screen
    "TurnajDataManager",
};

// The object for a controller, found under the root's "Controllers" (made when missing, at the end).
engine::Object& ControllerSlot(engine::Object& anyObjectInTree, std::string_view name);
// Makes "Controllers" with every slot, in order, as the root's first child.
void BuildControllerSlots(engine::Object& root);
