#include "design/board_variant/VeskBoardActionsDesign.h"

#include "board_variant/CardDraggerVesk.h"
#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskHistoryDesign.h"
#include "engine/Button.h"

namespace {

// The move area and the drop area of every row.
void BindAreas(VeskManager& manager) {
    for (int r = 0; r < 6; ++r) {
        engine::Object* moveArea = manager.MoveArea(r);
        engine::Object* dropArea = manager.DropArea(r);
        if (!moveArea || !dropArea) continue;
        moveArea->AddComponent<engine::PointerCallbacks>().onDrop = [r](const engine::PointerEvent&) {
            if (VeskManager::instance) VeskManager::instance->SetRowToDrop(r);
        };
        dropArea->AddComponent<engine::PointerCallbacks>().onDrop = [r](const engine::PointerEvent&) {
            if (VeskManager::instance) VeskManager::instance->CreateNewObjectByDropping(r);
        };
    }
}

}  // namespace

void BuildVeskBoardActions(engine::Object& veskPage, const ControllerSlots& slots, const AppConfig& config) {
    engine::Object& slot = slots[Slot::VeskManager];
    VeskManager* manager = slot.GetComponent<VeskManager>();
    if (!manager) manager = &slot.AddComponent<VeskManager>();

    BindAreas(*manager);
    // Cards on the board can be dragged to another row.
    auto base = manager->cardPrefab;
    if (base)
        manager->cardPrefab = [base] {
            auto o = base();
            o->AddComponent<CardDraggerVesk>();
            return o;
        };

    BuildVeskTray(veskPage, *manager);
    CardEditControllerVesk& editor = BuildVeskEditor(veskPage);
    manager->cardEdit = editor;
    manager->cardEditPanel = editor.object();
    BuildVeskHistory(veskPage, slots, *manager, config);

    // Dragged objects travel above everything built here.
    if (engine::Object* moving = manager->movingCardParent.get()) moving->SetParent(veskPage);
}
