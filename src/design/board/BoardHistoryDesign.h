#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Object.h"

class HistoryController;

// The pieces both boards' round histories are built of.

// Undo ("BtnZpet"), redo ("BtnZnovu") and the history button ("BtnHistorie"), children of `parent` in that
// order; the caller lays them out.
std::array<engine::Object*, 3> BuildHistoryButtons(engine::Object& parent, HistoryController& history,
                                                   engine::Vec2 size, float fontSize);
// The undo of an open card editor, which covers the centre panel (400 x 130 unless the caller resizes it).
engine::Object& BuildHistoryEditorUndo(engine::Object& editorPanel, HistoryController& history,
                                       engine::Vec3 position);
// "HistoryPanel" over `page`, hidden: the round's points, newest on top, a tap returns to one.
void BuildHistoryPanel(engine::Object& page, HistoryController& history);
