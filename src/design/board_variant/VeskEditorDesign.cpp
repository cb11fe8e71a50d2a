#include <iterator>

#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/SliderController.h"
#include "board_variant/VeskManager.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color32 kPanel{248, 237, 227, 255};  // BEIGE
constexpr Color32 kShade{0, 0, 0, 110};        // over the board while the editor is open
constexpr Color32 kClose{35, 120, 50, 255};
constexpr Color32 kDelete{192, 32, 32, 255};
constexpr Color32 kDuplicate{41, 54, 212, 255};

// One relative slider with its caption and value label; returns the value label.
engine::Text& NumberRow(engine::Object& box, const std::string& name, const std::string& caption, float y,
                        CardEditControllerVesk& editor, bool boost) {
    vesk_ui::Label(box, name + "Caption", caption, {-330, y, 0}, {300, 90}, 46);
    auto& value = vesk_ui::Label(box, name + "Text", "0", {0, y, 0}, {220, 100}, 80);
    value.GetComponent<engine::Text>()->bold = true;

    engine::Object& track = box.CreateChild(name + "Slider");
    track.SetLocalPosition({0, y + 100, 0});
    track.SetSize({880, vesk_ui::kFinger});
    track.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0});  // the whole track takes the finger
    auto& slider = track.AddComponent<engine::Slider>();
    slider.minValue = 0;
    slider.maxValue = 2 * SliderController::MID_VALUE;
    slider.wholeNumbers = true;
    slider.SetValueWithoutNotify(SliderController::MID_VALUE);
    auto& controller = track.AddComponent<SliderController>();
    controller.card = editor;
    engine::Ref<SliderController> ref = controller;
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
    return *value.GetComponent<engine::Text>();
}

engine::Object& Toggle(engine::Object& box, const std::string& name, const std::string& caption, Vec3 at,
                       engine::Ref<CardEditControllerVesk> editor, void (CardEditControllerVesk::*flip)()) {
    auto toggle = vesk_ui::ButtonWithCaption(box, name, caption, at, {225, vesk_ui::kFinger},
                                             Konstanty::BLACK, [editor, flip] {
                                                 if (editor) (editor.get()->*flip)();
                                             });
    toggle.caption.fontSize = 30;
    return toggle.button;
}

// The help list shows whole lines: the mask is a whole number of lines high and the lines follow each other
// without gaps, so both the first and the last lines fill it exactly.
constexpr float kHelpLineHeight = 62;
constexpr int kHelpLinesShown = 4;

void EffectPanel(engine::Object& box, CardEditControllerVesk& editor) {
    engine::Object& mask = vesk_ui::Box(box, "EffectMask", {0, 330, 0},
                                        {900, kHelpLineHeight * kHelpLinesShown}, {255, 255, 255, 255});
    engine::Object& panel = mask.CreateChild("EffectPanel");
    engine::Object& content = panel.CreateChild("EffectContent");
    content.Stretch();
    auto& layout = content.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    layout.padding = {20, 20, 0, 0};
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
    for (const char* line : lines) {
        auto& l = vesk_ui::Label(content, "Line" + std::to_string(i++), line, {}, {860, kHelpLineHeight}, 34);
        l.GetComponent<engine::Text>()->hAlign = engine::HAlign::Left;
    }
    // Centred on the mask, with its top at the mask's top: the first lines show. A half turn of the content
    // about the same centre then shows them to player 2 (the editor mirrors the start position for him).
    const float height = kHelpLineHeight * static_cast<float>(std::size(lines));
    panel.SetSize({900, height});
    panel.SetLocalPosition({0, (height - kHelpLineHeight * kHelpLinesShown) / 2, 0});
    auto& scroll = mask.AddComponent<engine::ScrollView>();
    scroll.content = panel;
    scroll.vertical = true;
    scroll.horizontal = false;
    scroll.mask = true;

    editor.effectScrollMaskGameObject = mask;
    editor.effectPanelGameObject = panel;
    editor.effectScrollGameObject = content;
}

void CallManager(void (VeskManager::*op)()) {
    if (VeskManager::instance) (VeskManager::instance->*op)();
}

}  // namespace

CardEditControllerVesk& BuildVeskEditor(engine::Object& parent) {
    // The panel covers the whole page so that the board cannot change under an open editor.
    engine::Object& panel = parent.CreateChild("CardEditPanel");
    panel.Stretch();
    panel.AddComponent<engine::Image>(kShade.ToColor());
    auto& editor = panel.AddComponent<CardEditControllerVesk>();
    engine::Ref<CardEditControllerVesk> ref = editor;

    engine::Object& box = vesk_ui::Box(panel, "Box", {0, 0, 0}, {1000, 1200}, kPanel);
    vesk_ui::Label(box, "Title", "Úprava karty", {0, -545, 0}, {900, 80}, 52)
        .GetComponent<engine::Text>()
        ->bold = true;

    editor.powerText = NumberRow(box, "Sila", "Síla", -450, editor, false);
    editor.zesileniText = NumberRow(box, "Zesileni", "Zesílení", -235, editor, true);

    editor.stitGameObject =
        Toggle(box, "Stit", "Štít", {-360, -10, 0}, ref, &CardEditControllerVesk::setStit);
    editor.pevnePoutoGameObject =
        Toggle(box, "PevnePouto", "Pevné pouto", {-120, -10, 0}, ref, &CardEditControllerVesk::setPevnePouto);
    editor.pivoGameObject = Toggle(box, "Pivo", "Pivo", {120, -10, 0}, ref, &CardEditControllerVesk::setPivo);
    editor.povzbuzeniGameObject =
        Toggle(box, "Povzbuzeni", "Povzbuzení", {360, -10, 0}, ref, &CardEditControllerVesk::setPovzbuzeni);
    editor.imunitaGameObject =
        Toggle(box, "Imunita", "Imunita", {-240, 130, 0}, ref, &CardEditControllerVesk::setImunita);
    editor.demotivaceGameObject =
        Toggle(box, "Demotivace", "Demotivace", {0, 130, 0}, ref, &CardEditControllerVesk::setDemotivace);
    editor.quenGameObject = Toggle(box, "Quen", "Quen", {240, 130, 0}, ref, &CardEditControllerVesk::setQuen);
    editor.stitGameObject->GetComponent<engine::Image>()->color = Konstanty::GRAY.ToColor();

    EffectPanel(box, editor);

    vesk_ui::Button(box, "Zavrit", "Zavřít", {-320, 525, 0}, {290, 130}, kClose,
                    [] { CallManager(&VeskManager::CloseEdit); });
    editor.kosGameObject = vesk_ui::Button(box, "Smazat", "Smazat", {0, 525, 0}, {290, 130}, kDelete,
                                           [] { CallManager(&VeskManager::DeleteCard); });
    editor.duplikaceGameObject =
        vesk_ui::Button(box, "Duplikovat", "Duplikovat", {320, 525, 0}, {290, 130}, kDuplicate,
                        [] { CallManager(&VeskManager::DuplicateCard); });
    panel.SetActive(false);
    return editor;
}
