#include "design/board_variant/VeskHistoryDesign.h"

#include "board_variant/VeskManager.h"
#include "board_variant/history/VeskHistory.h"
#include "board_variant/history/VeskSaveFile.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

namespace {

using engine::Object;

constexpr Color32 kControl{52, 92, 160, 255};
constexpr Color32 kPanel{30, 32, 38, 245};
constexpr Color32 kEntry{236, 232, 222, 255};
constexpr engine::Vec2 kControlSize{196,
                                    vesk_ui::kFinger - 4};  // three of them fill the centre panel's height
constexpr float kControlGap = 4;
constexpr float kEntryHeight = vesk_ui::kFinger;
constexpr float kPanelWidth = 1000, kPanelHeight = 1560;
constexpr float kListHeight = 1180;
constexpr float kEditorBoxHeight = 1200;

// The right margin of the centre panel, clear of the chess clock: undo, redo, history.
void BuildControls(Object& center, HistoryController& history) {
    Object& column = center.CreateChild("HistoryControls");
    column.SetAnchors({1, 0.5f}, {1, 0.5f});
    column.SetPivot({1, 0.5f});
    column.SetLocalPosition({-4, 0, 0});
    column.SetSize({kControlSize.x, 3 * kControlSize.y + 2 * kControlGap});
    auto& stack = column.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    stack.spacing = kControlGap;
    BuildHistoryButtons(column, history, kControlSize, 38);
}

// One line of the panel: the whole line is the tap target.
engine::Template EntryTemplate() {
    return [] {
        auto entry = std::make_unique<Object>("Entry");
        entry->SetSize({kPanelWidth - 60, kEntryHeight});
        auto& image = entry->AddComponent<engine::Image>(kEntry.ToColor(), true);
        image.cornerRadius = 14;
        entry->AddComponent<engine::Button>();
        Object& label = entry->CreateChild("Label");
        label.Stretch(28, 4, 28, 4);
        auto& text = label.AddComponent<engine::Text>("", 40, Konstanty::BLACK.ToColor());
        text.hAlign = engine::HAlign::Left;
        text.wrap = false;
        return entry;
    };
}

}  // namespace

std::array<Object*, 3> BuildHistoryButtons(Object& parent, HistoryController& history, engine::Vec2 size,
                                           float fontSize) {
    engine::Ref<HistoryController> ref(history);
    auto button = [&](const char* name, const char* text, void (HistoryController::*action)()) -> Object& {
        auto b = vesk_ui::ButtonWithCaption(parent, name, text, {0, 0, 0}, size, kControl, [ref, action] {
            if (ref) (ref.get()->*action)();
        });
        b.caption.fontSize = fontSize;
        return b.button;
    };
    Object& undo = button("BtnZpet", "↶ Zpět", &HistoryController::Undo);
    Object& redo = button("BtnZnovu", "↷ Znovu", &HistoryController::Redo);
    Object& list = button("BtnHistorie", "Historie", &HistoryController::OpenPanel);
    history.undoButton = *undo.GetComponent<engine::Button>();
    history.redoButton = *redo.GetComponent<engine::Button>();
    return {&undo, &redo, &list};
}

Object& BuildHistoryEditorUndo(Object& editorPanel, HistoryController& history, engine::Vec3 position) {
    engine::Ref<HistoryController> ref(history);
    Object& b = vesk_ui::Button(editorPanel, "BtnZpet", "↶ Zpět", position, {400, 130}, kControl, [ref] {
        if (ref) ref->Undo();
    });
    history.editorUndoButton = *b.GetComponent<engine::Button>();
    return b;
}

void BuildHistoryPanel(Object& page, HistoryController& history) {
    Object& panel = page.CreateChild("HistoryPanel");
    panel.Stretch();
    // Covers the board: a tap beside the box does not reach the cards below.
    panel.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.55f}, true);

    Object& box = vesk_ui::Box(panel, "Box", {0, 0, 0}, {kPanelWidth, kPanelHeight}, kPanel);
    vesk_ui::Label(box, "Title", "Historie kola", {0, -kPanelHeight / 2 + 70, 0}, {kPanelWidth - 40, 90}, 52,
                   Konstanty::WHITE);
    vesk_ui::Label(box, "Hint", "Klepnutím vrátíš desku do tohoto bodu", {0, -kPanelHeight / 2 + 140, 0},
                   {kPanelWidth - 40, 50}, 30, Konstanty::LIGHT_GREEN);

    Object& view = box.CreateChild("ListView");
    view.SetSize({kPanelWidth - 40, kListHeight});
    view.SetLocalPosition({0, -kPanelHeight / 2 + 180 + kListHeight / 2, 0});
    Object& list = view.CreateChild("List");
    list.SetAnchors({0.5f, 0}, {0.5f, 0});
    list.SetPivot({0.5f, 0});
    list.SetSize({kPanelWidth - 60, 10});
    auto& column = list.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = 10;
    column.fitHeight = true;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = list;
    scroll.mask = true;

    engine::Ref<HistoryController> ref(history);
    const float buttonsY = kPanelHeight / 2 - 90;
    vesk_ui::Button(box, "BtnOtocit", "Otočit", {-kPanelWidth / 4, buttonsY, 0}, {400, 130}, kControl, [ref] {
        if (ref) ref->TurnPanel();
    });
    vesk_ui::Button(box, "BtnZavrit", "Zavřít", {kPanelWidth / 4, buttonsY, 0}, {400, 130}, Konstanty::RED,
                    [ref] {
                        if (ref) ref->ClosePanel();
                    });
    panel.SetActive(false);

    history.historyPanel = panel;
    history.historyList = list;
    history.entryPrefab = EntryTemplate();
}

VeskHistory& BuildVeskHistory(Object& veskPage, const ControllerSlots& slots, VeskManager& manager,
                              const AppConfig& config) {
    // Its slot is made after every other controller's, so its first run (the restore) comes last.
    auto& history = slots[Slot::VeskHistory].AddComponent<VeskHistory>();
    Object* center = veskPage.FindChild("CenterPanel");
    BuildControls(center ? *center : veskPage, history);
    // The open editor covers the board and its centre panel; its own undo lies just past the editor's box,
    // on the side of the player whose card it is (the panel turns with him).
    if (Object* editor = manager.cardEditPanel.get())
        BuildHistoryEditorUndo(*editor, history, {0, kEditorBoxHeight / 2 + 90, 0});
    BuildHistoryPanel(veskPage, history);
    if (!config.dataDir.empty()) history.saveFile = config.dataDir / SavedVeskState::kFileName;
    return history;
}
