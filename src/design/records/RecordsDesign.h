#pragma once

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"

class CloudStoreManager;
class GameDataManager;
class PastMatchesPanel;

// The record panels of the variant page (send offer, faction choice, thanks, past matches) and their
// controllers.
struct RecordPanels {
    GameDataManager& records;
    CloudStoreManager& cloud;  // its problems are for the caller to route to the players
    PastMatchesPanel& pastMatches;
};
RecordPanels BuildVeskRecordPanels(engine::Object& veskPage, const ControllerSlots& slots,
                                   const AppConfig& config);
