#pragma once

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"

class CloudStoreManager;

// Returns the cloud-store client, whose problems the caller routes to the player.
CloudStoreManager& BuildVeskRecordPanels(engine::Object& veskPage, const ControllerSlots& slots,
                                         const AppConfig& config);
