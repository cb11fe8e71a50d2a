#pragma once

#include <functional>
#include <string>

#include "common/AppConfig.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class CardEditControllerVesk;
class VeskHistory;
class VeskManager;
struct VeskPage;

// What the board actions add to the variant page.
struct VeskBoardActions {
    engine::Object& tray;
    CardEditControllerVesk& editor;
    VeskHistory& history;
};

// The tray, the editor panel, the last-played-card panel, the round's history, and the bindings of the drop
// and move areas, all on the page that BuildVeskPage made.
VeskBoardActions BuildVeskBoardActions(const VeskPage& page, const ControllerSlots& slots,
                                       const AppConfig& config);

// The card editor panel ("CardEditPanel", hidden), filling `parent`; its close, delete and duplicate
// buttons act on `manager` (while it exists).
CardEditControllerVesk& BuildVeskEditor(engine::Object& parent, engine::Ref<VeskManager> manager);
// The effects tray ("EffectsTray", hidden) with one draggable item per kind, and the control that opens it
// ("BtnEfekty"). Fills the last-played-card fields of `manager` from the tray's last-card item.
engine::Object& BuildVeskTray(engine::Object& parent, VeskManager& manager);
