#pragma once

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"

class VeskHistory;
struct VeskPage;

// The round's history of the variant board: undo, redo and the history button in the centre panel's right
// margin (beside the chess clock, within reach of both players), and the history panel ("HistoryPanel",
// hidden) over the page. The board is kept in config.dataDir for a restart; without a data folder nothing
// is kept. The card editor's panel (built before) gets an undo of its own, as it covers the centre panel.
VeskHistory& BuildVeskHistory(const VeskPage& page, engine::Object& editorPanel, const ControllerSlots& slots,
                              const AppConfig& config);
