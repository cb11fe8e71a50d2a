/*
 * Builds the hidden card editor over the page and connects its controls to two targets. Sliders
 * and toggles act on the CardEditControllerVesk that sits on the shade panel, while the close,
 * delete and duplicate buttons call the VeskManager. BuildVeskEditor makes the controller first,
 * since the number rows, toggles and help list refer to it, and stores the finished parts it works
 * with in its fields. The callbacks hold Refs and do nothing once their target is gone.
 */
#include <iterator>
#include <string>

#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/SliderController.h"
#include "board_variant/VeskManager.h"
#include "design/board/BoardValues.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "design/board_variant/VeskValues.h"
#include "design/kit/Widgets.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color32 kPanel{248, 237, 227, 255};  // BEIGE
constexpr Color32 kShade{0, 0, 0, 110};        // over the board while the editor is open
constexpr Color32 kClose{35, 120, 50, 255};
constexpr Color32 kDelete{192, 32, 32, 255};
constexpr Color32 kDuplicate{41, 54, 212, 255};
constexpr float kCorner = 16;
// The height of both the slider tracks and the toggles. The offsets between the rows are fixed
// numbers, so they must still leave room if controlSide grows.
constexpr float kFinger = BoardValues::controlSide;

kit::ButtonParts EditorButton(engine::Object& box, std::string name, std::string caption,
                              kit::Placement place, kit::Colour colour, std::function<void()> onClick,
                              float fontSize = 40) {
    return kit::Button(box,
                       {.name = std::move(name),
                        .place = place,
                        .caption = std::move(caption),
                        .onClick = std::move(onClick),
                        .colour = colour,
                        .corner = kCorner,
                        .captionStyle = {.fontSize = fontSize, .colour = Konstanty::WHITE, .bold = true}});
}

// One relative slider with its caption and value label; returns the value label.
engine::Text& NumberRow(engine::Object& box, const std::string& name, const std::string& caption, float y,
                        CardEditControllerVesk& editor, bool boost) {
    // y grows downwards and is the centre of the caption and the value; the track lies 100 below
    // it, so the row at -450 has its track at -350.
    kit::Label(box, {.name = name + "Caption",
                     .place = kit::Centred({300, 90}, {-330, y, 0}),
                     .text = caption,
                     .style = {.fontSize = 46}});
    engine::Text& value = kit::Label(box, {.name = name + "Text",
                                           .place = kit::Centred({220, 100}, {0, y, 0}),
                                           .text = "0",
                                           .style = {.fontSize = 80, .bold = true}});

    // The whole track takes the finger.
    engine::Object& track = kit::Box(box, {.name = name + "Slider",
                                           .place = kit::Centred({880, kFinger}, {0, y + 100, 0}),
                                           .colour = engine::Color{0, 0, 0, 0},
                                           .catchesPointer = true});
    auto& slider = track.AddComponent<engine::Slider>();
    // The handle starts in the middle of 0 to 2 * MID_VALUE, so it can move equally far down and
    // up. The start value is set without notifying and before the callback is attached, so
    // building the editor triggers no change.
    slider.minValue = 0;
    slider.maxValue = 2 * SliderController::MID_VALUE;
    slider.wholeNumbers = true;
    slider.SetValueWithoutNotify(SliderController::MID_VALUE);
    auto& controller = track.AddComponent<SliderController>();
    controller.card = editor;
    engine::Ref<SliderController> ref = controller;
    // The new value is not passed on: the controller is only told that the slider moved, and boost
    // decides which of its two methods hears it.
    slider.onValueChanged = [ref, boost](float) {
        if (!ref) return;
        if (boost)
            ref->changeValueZesileni();
        else
            ref->changeValue();
    };
    slider.onEndDrag = [ref] {
        if (ref) ref->EndDrag();
    };
    return value;
}

// flip is the editor method that a tap calls, which lets all the toggles share this code. The
// button's object is returned so that the caller can store it in the editor's matching field.
engine::Object& Toggle(engine::Object& box, const char* name, const char* caption, Vec3 at,
                       engine::Ref<CardEditControllerVesk> editor, void (CardEditControllerVesk::*flip)()) {
    return EditorButton(
               box, name, caption, kit::Centred({225, kFinger}, at), Konstanty::BLACK,
               [editor, flip] {
                   if (editor) (editor.get()->*flip)();
               },
               30)
        .object;
}

// The help list shows whole lines: the mask is a whole number of lines high and the lines follow each other
// without gaps, so both the first and the last lines fill it exactly.
constexpr float kHelpLineHeight = 62;
constexpr int kHelpLinesShown = 4;

// Three nested objects divide the work: the mask stays put and clips, the panel inside it is what
// the ScrollView moves, and the content holds the lines, so it can be turned without touching the
// scroll position.
void EffectPanel(engine::Object& box, CardEditControllerVesk& editor) {
    engine::Object& mask =
        kit::Box(box, {.name = "EffectMask",
                       .place = kit::Centred({900, kHelpLineHeight * kHelpLinesShown}, {0, 330, 0}),
                       .colour = Konstanty::WHITE,
                       .corner = kCorner,
                       .catchesPointer = true});
    engine::Object& panel = mask.CreateChild("EffectPanel");
    engine::Object& content = panel.CreateChild("EffectContent");
    content.Stretch();
    auto& layout = content.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    // Padding at the sides only: 20 + 860 + 20 fills the width of 900, while padding above or
    // below would break the whole-line fit.
    layout.padding = {20, 20, 0, 0};
    // The panel's height follows the number of entries, so a line can be added or removed here
    // alone. An entry that wraps to more than 62 units of height would run into its neighbour.
    static const char* const lines[] = {
        "Štít – hrdina, jeho síla se nemění",
        "Pevné pouto – se stejně silnými kartami řady",
        "Pivo – zdvojnásobí řadu",
        "Povzbuzení – +1 ostatním kartám řady",
        "Imunita – počasí na kartu nepůsobí",
        "Demotivace – nepočítá se, řadě −1",
        "Quen – chrání před oslabením a sežehnutím",
        "Zesílení – přičte se před efekty řady",
    };
    int i = 0;
    for (const char* line : lines)
        kit::Label(content, {.name = "Line" + std::to_string(i++),
                             .place = kit::Centred({860, kHelpLineHeight}),
                             .text = line,
                             .style = {.fontSize = 34, .wrap = true, .hAlign = engine::HAlign::Left}});
    // Centred on the mask, with its top at the mask's top: the first lines show. A half turn of the content
    // about the same centre then shows them to player 2 (the editor mirrors the start position for him).
    const float height = kHelpLineHeight * static_cast<float>(std::size(lines));
    // Eight lines make 8 * 62 = 496 against a mask of 4 * 62 = 248, so the panel's centre goes
    // (496 - 248) / 2 = 124 below the mask's centre and their tops meet.
    panel.SetSize({900, height});
    panel.SetLocalPosition({0, (height - kHelpLineHeight * kHelpLinesShown) / 2, 0});
    auto& scroll = mask.AddComponent<engine::ScrollView>();
    scroll.content = panel;
    scroll.vertical = true;
    scroll.horizontal = false;
    scroll.mask = true;

    // Note which object goes where: effectScrollGameObject is the list of lines, while the
    // ScrollView itself sits on the mask.
    editor.effectScrollMaskGameObject = mask;
    editor.effectPanelGameObject = panel;
    editor.effectScrollGameObject = content;
}

}  // namespace

CardEditControllerVesk& BuildVeskEditor(engine::Object& parent, engine::Ref<VeskManager> manager) {
    // The panel covers the whole page so that the board cannot change under an open editor.
    engine::Object& panel = kit::Box(
        parent, {.name = "CardEditPanel", .place = kit::Filling(), .colour = kShade, .catchesPointer = true});
    auto& editor = panel.AddComponent<CardEditControllerVesk>();
    engine::Ref<CardEditControllerVesk> ref = editor;

    engine::Object& box = kit::Box(panel, {.name = "Box",
                                           .place = kit::Centred(VeskValues::editorBox),
                                           .colour = kPanel,
                                           .corner = kCorner,
                                           .catchesPointer = true});
    kit::Label(box, {.name = "Title",
                     .place = kit::Centred({900, 80}, {0, -545, 0}),
                     .text = "Úprava karty",
                     .style = {.fontSize = 52, .bold = true}});

    editor.powerText = NumberRow(box, "Sila", "Síla", -450, editor, false);
    editor.zesileniText = NumberRow(box, "Zesileni", "Zesílení", -235, editor, true);

    using E = CardEditControllerVesk;
    // Toggles are 225 wide with centres 240 apart, which leaves gaps of 15. Four run from -360 to
    // 360 and the three below from -240 to 240, so both rows are centred in the box.
    editor.stitGameObject = Toggle(box, "Stit", "Štít", {-360, -10, 0}, ref, &E::setStit);
    editor.pevnePoutoGameObject =
        Toggle(box, "PevnePouto", "Pevné pouto", {-120, -10, 0}, ref, &E::setPevnePouto);
    editor.pivoGameObject = Toggle(box, "Pivo", "Pivo", {120, -10, 0}, ref, &E::setPivo);
    editor.povzbuzeniGameObject =
        Toggle(box, "Povzbuzeni", "Povzbuzení", {360, -10, 0}, ref, &E::setPovzbuzeni);
    editor.imunitaGameObject = Toggle(box, "Imunita", "Imunita", {-240, 130, 0}, ref, &E::setImunita);
    editor.demotivaceGameObject =
        Toggle(box, "Demotivace", "Demotivace", {0, 130, 0}, ref, &E::setDemotivace);
    editor.quenGameObject = Toggle(box, "Quen", "Quen", {240, 130, 0}, ref, &E::setQuen);
    // Toggle makes each button black, and this one alone starts grey. The line needs the Image
    // that the button carries on its own object.
    editor.stitGameObject->GetComponent<engine::Image>()->color = Konstanty::GRAY.ToColor();

    EffectPanel(box, editor);

    // Turns a manager method into a click callback. Both lambdas capture by value, so the callback
    // stays usable after this function returns, and the manager is checked at the click, not now.
    auto call = [manager](void (VeskManager::*op)()) {
        return [manager, op] {
            if (manager) (manager.get()->*op)();
        };
    };
    // The row's fourth place is the round's undo (BuildVeskHistory).
    auto action = [](int k) {
        // k counts the places from 0, and 0 to 2 are used here, so a further action would have to
        // go beyond place 3 or move the undo.
        return kit::Centred(VeskValues::editorAction,
                            {VeskValues::EditorActionX(k), VeskValues::editorActionsY, 0});
    };
    EditorButton(box, "Zavrit", "Zavřít", action(0), kClose, call(&VeskManager::CloseEdit));
    // The editor keeps the delete and duplicate buttons in its fields; the close button is not
    // stored.
    editor.kosGameObject =
        EditorButton(box, "Smazat", "Smazat", action(1), kDelete, call(&VeskManager::DeleteCard)).object;
    editor.duplikaceGameObject = EditorButton(box, "Duplikovat", "Duplikovat", action(2), kDuplicate,
                                              call(&VeskManager::DuplicateCard))
                                     .object;
    // Hidden once everything is in place. The caller can still reach the panel through the
    // returned editor's object(), which is how BuildVeskBoardActions hands it to the manager.
    panel.SetActive(false);
    return editor;
}
