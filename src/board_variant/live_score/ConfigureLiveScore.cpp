/*
 * Skips an empty URL, which would leave the endpoint without a host.
 */
#include "board_variant/live_score/ConfigureLiveScore.h"

#include "board_variant/live_score/BRAXO_API.h"

void ConfigureLiveScore(BRAXO_API& api, const AppConfig& config) {
    if (!config.liveScoreUrl.empty()) api.SetServiceUrl(config.liveScoreUrl);
}
