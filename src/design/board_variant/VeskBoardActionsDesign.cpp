#include "design/board_variant/VeskBoardActionsDesign.h"

#include "board_variant/CardDraggerVesk.h"
#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "design/board_variant/VeskHistoryDesign.h"
#include "design/board_variant/VeskPageDesign.h"
#include "engine/Button.h"

namespace {

// A card released over a row's move area goes to that row; a tray item released over its drop area is laid
// there.
void BindAreas(const board::BoardPageParts& board, engine::Ref<VeskManager> manager) {
    for (int r = 0; r < 6; ++r) {
        const board::RowParts& row = board.rows[static_cast<size_t>(r)];
        row.moveArea->AddComponent<engine::PointerCallbacks>().onDrop = [manager,
                                                                         r](const engine::PointerEvent&) {
            if (manager) manager->SetRowToDrop(r);
        };
        row.dropArea->AddComponent<engine::PointerCallbacks>().onDrop = [manager,
                                                                         r](const engine::PointerEvent&) {
            if (manager) manager->CreateNewObjectByDropping(r);
        };
    }
}

}  // namespace

VeskBoardActions BuildVeskBoardActions(const VeskPage& page, const ControllerSlots& slots,
                                       const AppConfig& config) {
    VeskManager& manager = page.manager;
    BindAreas(page.board, manager);
    // Cards on the board can be dragged to another row.
    if (auto base = manager.cardPrefab)
        manager.cardPrefab = [base] {
            auto o = base();
            o->AddComponent<CardDraggerVesk>();
            return o;
        };

    engine::Object& tray = BuildVeskTray(page.page, manager);
    CardEditControllerVesk& editor = BuildVeskEditor(page.page, manager);
    manager.cardEdit = editor;
    manager.cardEditPanel = editor.object();
    VeskHistory& history = BuildVeskHistory(page, editor.object(), slots, config);

    // Dragged objects travel above everything built here.
    page.movingParent.SetParent(page.page);
    return {tray, editor, history};
}
