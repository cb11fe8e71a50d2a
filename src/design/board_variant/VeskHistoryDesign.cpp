#include "design/board_variant/VeskHistoryDesign.h"

#include "board_variant/history/VeskHistory.h"
#include "board_variant/history/VeskSaveFile.h"
#include "design/board/BoardHistoryDesign.h"
#include "design/board/BoardValues.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/board_variant/VeskValues.h"
#include "design/kit/Placement.h"
#include "engine/LayoutGroup.h"

namespace {

using engine::Object;

// Three of them fill the centre panel's height.
constexpr engine::Vec2 kControlSize{196, BoardValues::controlSide - 4};
constexpr float kControlGap = 4;

// The right margin of the centre panel, clear of the chess clock: undo, redo, history.
void BuildControls(Object& center, HistoryController& history) {
    Object& column = center.CreateChild("HistoryControls");
    kit::Apply(column,
               kit::At({1, 0.5f}, {kControlSize.x, 3 * kControlSize.y + 2 * kControlGap}, {-4, 0, 0}));
    auto& stack = column.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    stack.spacing = kControlGap;
    BuildHistoryButtons(column, history, kControlSize, 38);
}

}  // namespace

VeskHistory& BuildVeskHistory(const VeskPage& page, Object& editorPanel, const ControllerSlots& slots,
                              const AppConfig& config) {
    // Its slot is made after every other controller's, so its first run (the restore) comes last.
    auto& history = slots[Slot::VeskHistory].AddComponent<VeskHistory>();
    BuildControls(page.centerPanel, history);
    // The open editor covers the board and its centre panel; its own undo takes the last place in the row of
    // the editor's actions, and turns with the panel to the player whose card it is.
    BuildHistoryEditorUndo(editorPanel, history,
                           {VeskValues::EditorActionX(3), VeskValues::editorActionsY, 0})
        .SetSize(VeskValues::editorAction);
    BuildHistoryPanel(page.page, history);
    if (!config.dataDir.empty()) history.saveFile = config.dataDir / SavedVeskState::kFileName;
    return history;
}
