#pragma once

#include "design/AppConfig.h"
#include "engine/Object.h"

// The tray, the editor panel, the last-played-card panel, and the bindings of the drop and move areas.
void BuildVeskBoardActions(engine::Object& veskPage, const AppConfig& config);
