#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Object.h"

// Controllers live on objects of their own under the root's "Controllers" object. Their order there is the
// app's start-up order: first-run steps run in tree order.
enum class Slot : std::size_t {
    VeskManager,       // creation: countdown panel, chess clock, centre panel
    NastaveniManager,  // coin panels, editor and tray hidden, background 0, screen kept awake
    CustomChangesManager,
    TestManager,  // a test build mutes the music
    TestovaniManager,
    VeskScoreManager,  // recounts the empty board and posts its totals
    KardelManager,     // recounts the empty classic board
    BRAXO_API,
    TimerManager,
    TimerBetwennRoundsController,
    CoinFlipManager,
    MenuManager,          // version labels, home page
    GameDataManager,      // resets the match record
    CloudStoreManager,    // opens the document store
    PatchesDatabaze,      // builds the release notes
    TurnajManagerUnused,  // loads the round-robin table from its file
    LayoutHelpers,        // size their targets and remove themselves
    NoticeBoard,          // the home page's notices
    TurnajManager,        // the tournament set-up opens at its confirmation screen
    TurnajDataManager,
    VeskHistory,  // restores the variant board kept from the last run
    KardelHistory,
    Count
};

// The slot objects' names, in the order above.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(Slot::Count)> kControllerSlotNames = {
    "VeskManager",          "NastaveniManager",
    "CustomChangesManager", "TestManager",
    "TestovaniManager",     "VeskScoreManager",
    "KardelManager",        "BRAXO_API",
    "TimerManager",         "TimerBetwennRoundsController",
    "CoinFlipManager",      "MenuManager",
    "GameDataManager",      "CloudStoreManager",
    "PatchesDatabaze",      "TurnajManagerUnused",
    "LayoutHelpers",        "NoticeBoard",
    "TurnajManager",        "TurnajDataManager",
    "VeskHistory",          "KardelHistory",
};

// The slots of one screen tree, handed to every builder that puts a controller on one.
class ControllerSlots {
  public:
    engine::Object& operator[](Slot slot) const { return *slots_[static_cast<std::size_t>(slot)]; }

  private:
    friend ControllerSlots BuildControllerSlots(engine::Object& root);
    std::array<engine::Object*, static_cast<std::size_t>(Slot::Count)> slots_{};
};

// Makes "Controllers" with every slot, in order, as the root's first child.
ControllerSlots BuildControllerSlots(engine::Object& root);
