#include "design/board_classic/KardelPageDesign.h"

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "design/ControllerSlots.h"
#include "design/board_classic/KardelPictures.h"
#include "design/board_classic/KardelTemplates.h"
#include "design/board_classic/KardelValues.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"

namespace v = KardelValues;
using engine::Object;

namespace {

constexpr board::BoardPageDef kPage{.effectAreaWidth = v::effectAreaWidth,
                                    .effectAreaInset = v::effectAreaInset,
                                    .cardHeight = v::cardSize.y};

// A weather and a horn side by side, each as tall as the row lets the area be.
void LayOutEffects(Object& effects) {
    auto& line = effects.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    line.spacing = v::effectGap;
    line.padding = {v::effectGap, v::effectGap, v::effectGap, v::effectGap};
    line.controlChildHeight = true;
    line.alignment = {0, 0.5f};
}

void BindDropAreas(const std::array<KardelRowParts, 6>& rows, engine::Ref<KardelManager> manager) {
    for (int r = 0; r < 6; ++r)
        rows[static_cast<size_t>(r)].dropArea->AddComponent<engine::PointerCallbacks>().onDrop =
            [manager, r](const engine::PointerEvent&) {
                if (manager) manager->CreateNewObjectByDropping(r);
            };
}

}  // namespace

KardelPageParts BuildKardelPage(engine::Object& page, const ControllerSlots& slots, const AppConfig& config) {
    RegisterKardelPictures();
    KardelPageParts parts;
    board::BoardPageParts& shared = parts;
    shared = board::BuildBoardPage(page, slots, kPage);
    for (const KardelRowParts& row : parts.rows) LayOutEffects(*row.effects);
    parts.trayItems = BuildKardelTray(*parts.centerPanel);

    Object& slot = slots[Slot::KardelManager];
    slot.SetTag("KardelManager");  // cards find the manager by it
    auto& manager = slot.AddComponent<KardelManager>();
    parts.manager = &manager;
    parts.editor = BuildKardelEditor(page, manager);

    for (size_t i = 0; i < parts.rows.size(); ++i) {
        manager.rows[i] = parts.rows[i].cards;
        manager.effects[i] = parts.rows[i].effects;
        manager.rowsText[i] = parts.rows[i].total;
    }
    manager.p1Sum = parts.p1Sum;
    manager.p2Sum = parts.p2Sum;
    manager.centerPanel = parts.centerPanel;
    manager.movingCardParent = parts.movingParent;
    manager.cardEditPanel = parts.editor.panel;
    manager.cardEdit = parts.editor.card;
    manager.trash = parts.editor.trash;
    manager.cardPrefab = KardelCardTemplate();
    manager.freezePrefab = KardelEffectTemplate(KardelEffectKind::Frost);
    manager.fogPrefab = KardelEffectTemplate(KardelEffectKind::Fog);
    manager.rainPrefab = KardelEffectTemplate(KardelEffectKind::Rain);
    manager.hornPrefab = KardelEffectTemplate(KardelEffectKind::Horn);
    BindDropAreas(parts.rows, manager);
    parts.history = &BuildKardelHistory(page, slots, parts, config);
    return parts;
}
