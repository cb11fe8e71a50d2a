#pragma once

#include <array>

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Math.h"
#include "engine/Object.h"

class HistoryController;
class VeskHistory;
class VeskManager;

// The round's history of the variant board: undo, redo and the history button in the centre panel's right
// margin (beside the chess clock, within reach of both players), and the history panel ("HistoryPanel",
// hidden) over the page. The board is kept in config.dataDir for a restart; without a data folder nothing
// is kept. The editor of `manager` (built before) gets an undo of its own, as it covers the centre panel.
VeskHistory& BuildVeskHistory(engine::Object& veskPage, const ControllerSlots& slots, VeskManager& manager,
                              const AppConfig& config);

// The pieces both boards' histories are built of.
// Undo ("BtnZpet"), redo ("BtnZnovu") and the history button ("BtnHistorie"), children of `parent` in that
// order; the caller lays them out.
std::array<engine::Object*, 3> BuildHistoryButtons(engine::Object& parent, HistoryController& history,
                                                   engine::Vec2 size, float fontSize);
// The undo of an open card editor, which covers the centre panel (400 x 130 unless the caller resizes it).
engine::Object& BuildHistoryEditorUndo(engine::Object& editorPanel, HistoryController& history,
                                       engine::Vec3 position);
// "HistoryPanel" over `page`, hidden: the round's points, newest on top, a tap returns to one.
void BuildHistoryPanel(engine::Object& page, HistoryController& history);
