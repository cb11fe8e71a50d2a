#pragma once

#include "common/AppConfig.h"
#include "engine/Object.h"

class VeskHistory;
class VeskManager;

// The round's history of the variant board: undo, redo and the history button in the centre panel's right
// margin (beside the chess clock, within reach of both players), and the history panel ("HistoryPanel",
// hidden) over the page. The board is kept in config.dataDir for a restart; without a data folder nothing
// is kept. The editor of `manager` (built before) gets an undo of its own, as it covers the centre panel.
VeskHistory& BuildVeskHistory(engine::Object& veskPage, VeskManager& manager, const AppConfig& config);
