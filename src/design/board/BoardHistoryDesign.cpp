#include "design/board/BoardHistoryDesign.h"

#include "board_history/HistoryController.h"
#include "design/board/BoardValues.h"
#include "design/kit/Widgets.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"

namespace {

using engine::Object;

constexpr Color32 kControl{52, 92, 160, 255};
constexpr Color32 kPanel{30, 32, 38, 245};
constexpr Color32 kEntry{236, 232, 222, 255};
constexpr float kCorner = 16;
constexpr float kEntryHeight = BoardValues::controlSide;
constexpr float kPanelWidth = 1000, kPanelHeight = 1560;
constexpr float kListHeight = 1180;
constexpr engine::Vec2 kPanelButton{400, 130};

kit::TextStyle Caption(float fontSize) {
    return {.fontSize = fontSize, .colour = Konstanty::WHITE, .bold = true, .wrap = true};
}

kit::ButtonParts Control(Object& parent, const char* name, const char* caption, kit::Placement place,
                         engine::Ref<HistoryController> history, void (HistoryController::*action)(),
                         float fontSize = 40, kit::Colour colour = kControl) {
    return kit::Button(parent, {.name = name,
                                .place = place,
                                .caption = caption,
                                .onClick =
                                    [history, action] {
                                        if (history) (history.get()->*action)();
                                    },
                                .colour = colour,
                                .corner = kCorner,
                                .captionStyle = Caption(fontSize)});
}

// One line of the panel: the whole line is the tap target.
engine::Template EntryTemplate() {
    return [] {
        auto entry = std::make_unique<Object>("Entry");
        entry->SetSize({kPanelWidth - 60, kEntryHeight});
        kit::Paint(*entry, kEntry, 14, true);
        entry->AddComponent<engine::Button>();
        kit::Label(*entry, {.place = kit::Filling({28, 4, 28, 4}),
                            .text = "",
                            .style = {.fontSize = 40, .hAlign = engine::HAlign::Left}});
        return entry;
    };
}

}  // namespace

std::array<Object*, 3> BuildHistoryButtons(Object& parent, HistoryController& history, engine::Vec2 size,
                                           float fontSize) {
    const engine::Ref<HistoryController> ref(history);
    const kit::Placement place = kit::Centred(size);
    kit::ButtonParts undo =
        Control(parent, "BtnZpet", "↶ Zpět", place, ref, &HistoryController::Undo, fontSize);
    kit::ButtonParts redo =
        Control(parent, "BtnZnovu", "↷ Znovu", place, ref, &HistoryController::Redo, fontSize);
    kit::ButtonParts list =
        Control(parent, "BtnHistorie", "Historie", place, ref, &HistoryController::OpenPanel, fontSize);
    history.undoButton = undo.button;
    history.redoButton = redo.button;
    return {&undo.object, &redo.object, &list.object};
}

Object& BuildHistoryEditorUndo(Object& editorPanel, HistoryController& history, engine::Vec3 position) {
    kit::ButtonParts undo = Control(editorPanel, "BtnZpet", "↶ Zpět", kit::Centred(kPanelButton, position),
                                    history, &HistoryController::Undo);
    history.editorUndoButton = undo.button;
    return undo.object;
}

void BuildHistoryPanel(Object& page, HistoryController& history) {
    // Covers the board: a tap beside the box does not reach the cards below.
    Object& panel = kit::Overlay(page, "HistoryPanel", engine::Color{0, 0, 0, 0.55f});
    Object& box = kit::Box(panel, {.name = "Box",
                                   .place = kit::Centred({kPanelWidth, kPanelHeight}),
                                   .colour = kPanel,
                                   .corner = kCorner,
                                   .catchesPointer = true});
    kit::Label(box, {.name = "Title",
                     .place = kit::Centred({kPanelWidth - 40, 90}, {0, -kPanelHeight / 2 + 70, 0}),
                     .text = "Historie kola",
                     .style = {.fontSize = 52, .colour = Konstanty::WHITE}});
    kit::Label(box, {.name = "Hint",
                     .place = kit::Centred({kPanelWidth - 40, 50}, {0, -kPanelHeight / 2 + 140, 0}),
                     .text = "Klepnutím vrátíš desku do tohoto bodu",
                     .style = {.fontSize = 30, .colour = Konstanty::LIGHT_GREEN}});

    Object& view = box.CreateChild("ListView");
    kit::Apply(view, kit::Centred({kPanelWidth - 40, kListHeight},
                                  {0, -kPanelHeight / 2 + 180 + kListHeight / 2, 0}));
    Object& list = view.CreateChild("List");
    kit::Apply(list, kit::At({0.5f, 0}, {kPanelWidth - 60, 10}));
    auto& column = list.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = 10;
    column.fitHeight = true;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = list;
    scroll.mask = true;

    const engine::Ref<HistoryController> ref(history);
    const float buttonsY = kPanelHeight / 2 - 90;
    Control(box, "BtnOtocit", "Otočit", kit::Centred(kPanelButton, {-kPanelWidth / 4, buttonsY, 0}), ref,
            &HistoryController::TurnPanel);
    Control(box, "BtnZavrit", "Zavřít", kit::Centred(kPanelButton, {kPanelWidth / 4, buttonsY, 0}), ref,
            &HistoryController::ClosePanel, 40, Konstanty::RED);
    panel.SetActive(false);

    history.historyPanel = panel;
    history.historyList = list;
    history.entryPrefab = EntryTemplate();
}
