/*
 * Builds the controls of a board's round history: undo, redo and open buttons, a second undo for a
 * card editor, and a hidden panel with a scrolling list. Each builder creates its objects under
 * the parent it is given and stores the ones the HistoryController works with in that controller's
 * fields. Taps run the other way: a button holds a reference to the controller and a pointer to
 * one of its methods, and calls it when clicked. No builder needs another's result, so a board
 * without a card editor can leave the editor's undo out.
 */
#include "design/board/BoardHistoryDesign.h"

#include "board_history/HistoryController.h"
#include "design/board/BoardValues.h"
#include "design/kit/ScrollList.h"
#include "design/kit/Widgets.h"
#include "engine/Button.h"

namespace {

using engine::Object;

constexpr Color32 kControl{52, 92, 160, 255};
constexpr Color32 kPanel{30, 32, 38, 245};
constexpr Color32 kEntry{236, 232, 222, 255};
constexpr float kCorner = 16;
constexpr float kEntryHeight = BoardValues::controlSide;
constexpr float kPanelWidth = 1000;
constexpr float kPanelMargin = 40;  // above and below the box
constexpr float kListTop = 180;     // under the title and the hint
constexpr engine::Vec2 kPanelButton{400, 130};

kit::TextStyle Caption(float fontSize) {
    return {.fontSize = fontSize, .colour = Konstanty::WHITE, .bold = true, .wrap = true};
}

// The action is a member pointer, so one helper serves undo, redo, opening, turning and closing.
// The click handler copies the reference and the pointer, and tests the reference first: an empty
// one makes the click do nothing.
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
    // A factory rather than an object: each call builds a new entry and passes its ownership to
    // the caller.
    return [] {
        auto entry = std::make_unique<Object>("Entry");
        // 940 wide, 20 less than the list, which is the 1000 wide box less 20 at each side.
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
    // One placement for all three, so they coincide at the parent's centre until the caller moves
    // them through the returned pointers.
    const kit::Placement place = kit::Centred(size);
    kit::ButtonParts undo =
        Control(parent, "BtnZpet", "↶ Zpět", place, ref, &HistoryController::Undo, fontSize);
    kit::ButtonParts redo =
        Control(parent, "BtnZnovu", "↷ Znovu", place, ref, &HistoryController::Redo, fontSize);
    kit::ButtonParts list =
        Control(parent, "BtnHistorie", "Historie", place, ref, &HistoryController::OpenPanel, fontSize);
    // The controller keeps the undo and redo buttons; the history button is only returned.
    history.undoButton = undo.button;
    history.redoButton = redo.button;
    return {&undo.object, &redo.object, &list.object};
}

Object& BuildHistoryEditorUndo(Object& editorPanel, HistoryController& history, engine::Vec3 position) {
    kit::ButtonParts undo = Control(editorPanel, "BtnZpet", "↶ Zpět", kit::Centred(kPanelButton, position),
                                    history, &HistoryController::Undo);
    // A field of its own, so this undo does not replace the centre panel's in the controller,
    // though both call the same method.
    history.editorUndoButton = undo.button;
    return undo.object;
}

void BuildHistoryPanel(Object& page, HistoryController& history) {
    // Covers the board: a tap beside the box does not reach the cards below.
    Object& panel = kit::Overlay(page, "HistoryPanel", engine::Color{0, 0, 0, 0.55f});
    // As tall as the page leaves (the page follows the screen): the heading and the controls keep their
    // places at the box's ends, the list takes the rest and scrolls.
    const float sideMargin = (BoardValues::pageWidth - kPanelWidth) / 2;
    // On a page 1080 wide the side margin is (1080 - 1000) / 2 = 40, which leaves the box exactly
    // kPanelWidth. The width of the entries and the places of the two buttons count on that.
    Object& box =
        kit::Box(panel, {.name = "Box",
                         .place = kit::Filling({sideMargin, kPanelMargin, sideMargin, kPanelMargin}),
                         .colour = kPanel,
                         .corner = kCorner,
                         .catchesPointer = true});
    kit::Label(box, {.name = "Title",
                     .place = kit::TopBand(25, 90, 20),
                     .text = "Historie kola",
                     .style = {.fontSize = 52, .colour = Konstanty::WHITE}});
    kit::Label(box, {.name = "Hint",
                     .place = kit::TopBand(115, 50, 20),
                     .text = "Klepnutím vrátíš desku do tohoto bodu",
                     .style = {.fontSize = 30, .colour = Konstanty::LIGHT_GREEN}});
    const float buttonsBottom = 25;
    // The list ends 25 + 130 + 20 = 175 above the box's bottom: the room under the buttons, their
    // height, and a gap between them and the list.
    kit::ScrollListParts list = kit::ScrollList(
        box,
        {.name = "ListView", .place = kit::Filling({20, kListTop, 20, buttonsBottom + kPanelButton.y + 20})});

    const engine::Ref<HistoryController> ref(history);
    // Each in the middle of its half of the box's width.
    const float buttonsX = kPanelWidth / 4 - kPanelButton.x / 2;
    // buttonsX is 1000 / 4 - 400 / 2 = 50, so this button spans 50 to 450 of the left half's 500.
    // Y grows downwards, hence the negative offset to lift it off the bottom edge.
    Control(box, "BtnOtocit", "Otočit", kit::At({0, 1}, kPanelButton, {buttonsX, -buttonsBottom, 0}), ref,
            &HistoryController::TurnPanel);
    Control(box, "BtnZavrit", "Zavřít", kit::At({1, 1}, kPanelButton, {-buttonsX, -buttonsBottom, 0}), ref,
            &HistoryController::ClosePanel, 40, Konstanty::RED);
    panel.SetActive(false);

    // The controller gets the scrolled content rather than the list view around it, and the
    // template that makes its entries.
    history.historyPanel = panel;
    history.historyList = list.content;
    history.entryPrefab = EntryTemplate();
}
