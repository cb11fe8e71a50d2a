#pragma once

#include "design/AppConfig.h"
#include "engine/Object.h"

class VeskHistory;

// The round's history of the variant board: undo, redo and the history button in the centre panel's right
// margin (beside the chess clock, within reach of both players), and the history panel ("HistoryPanel",
// hidden) over the page. The board is kept in config.dataDir for a restart; without a data folder nothing
// is kept.
VeskHistory& BuildVeskHistory(engine::Object& veskPage, const AppConfig& config);
