#pragma once

#include "common/AppConfig.h"
#include "engine/Scene.h"

// Builds the whole screen design into the scene's root: background, pages, menu bar, panels, controllers.
void BuildAppDesign(engine::Scene& scene, const AppConfig& config);
