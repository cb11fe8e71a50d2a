#pragma once

#include "common/AppConfig.h"

class BRAXO_API;

// Applies the run's choice of service (--live-score-url) to the client; without one the design's host stays.
void ConfigureLiveScore(BRAXO_API& api, const AppConfig& config);
