#include "board_classic/CardController.h"
#include "board_classic/history/KardelHistory.h"
#include "board_classic/history/KardelSaveFile.h"
#include "design/ControllerSlots.h"
#include "design/board/BoardHistoryDesign.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelValues.h"
#include "engine/Text.h"

namespace v = KardelValues;

KardelHistory& BuildKardelHistory(engine::Object& page, const ControllerSlots& slots,
                                  const KardelPageParts& parts, const AppConfig& config) {
    auto& history = slots[Slot::KardelHistory].AddComponent<KardelHistory>();
    if (engine::Object* center = parts.centerPanel) {
        auto [undo, redo, list] = BuildHistoryButtons(*center, history, v::historyControl, v::historyFont);
        const float x = BoardValues::pageWidth / 2 - v::historyMargin - v::historyControl.x / 2;
        const float y = v::historyControl.y / 2 + 2;
        undo->SetLocalPosition({-x, -y, 0});
        redo->SetLocalPosition({-x, y, 0});
        list->SetLocalPosition({x, 0, 0});
    }
    // The editor card covers the centre panel and turns to the player whose card it is; its undo lies beside
    // the delete control on the card, so it turns with it.
    if (CardController* card = parts.editor.card) {
        const float x = -(v::trash.x / 2 + 20 + v::editorUndo.x / 2);
        engine::Object& undo = BuildHistoryEditorUndo(card->object(), history, {x, v::trashBelowBox, 0});
        undo.SetSize(v::editorUndo);
    }
    BuildHistoryPanel(page, history);
    if (!config.dataDir.empty()) history.saveFile = config.dataDir / SavedKardelState::kFileName;
    return history;
}
