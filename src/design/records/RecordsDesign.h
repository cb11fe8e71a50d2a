#pragma once

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"

class CloudStoreManager;
class GameDataManager;
class MenuManager;
class PastMatchesPanel;
namespace engine {
class Button;
}

// The record panels of the variant page (send offer, faction choice, thanks, past matches) and their
// controllers.
struct RecordPanels {
    GameDataManager& records;
    CloudStoreManager& cloud;  // its problems are for the caller to route to the players
    PastMatchesPanel& pastMatches;
};
RecordPanels BuildVeskRecordPanels(engine::Object& veskPage, const ControllerSlots& slots,
                                   const AppConfig& config);

// The home page's way to the past matches: the variant board's page opens under the panel, and closing the
// panel takes the player back to the home page, unless he has switched pages meanwhile (then he stays where
// he went).
void BindPastMatchesFromHome(engine::Button& button, MenuManager& menu, PastMatchesPanel& past);
