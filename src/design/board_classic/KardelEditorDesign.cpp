#include <string>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelValues.h"
#include "design/kit/Widgets.h"

namespace v = KardelValues;
using engine::Object;

namespace {

struct FlagControl {
    const char* name;
    const char* caption;
    void (CardController::*toggle)();
    engine::Ref<engine::Object> CardController::*icon;
};

constexpr FlagControl kFlags[] = {
    {"Hrdina", "Hrdina", &CardController::setHero, &CardController::heroGameObject},
    {"Pouto", "Pevné pouto", &CardController::setHand, &CardController::handGameObject},
    {"Roh", "Roh", &CardController::setHorn, &CardController::hornGameObject},
    {"Povzbuzeni", "Povzbuzení", &CardController::setPlus, &CardController::plusGameObject},
};

constexpr float kCorner = 16;
constexpr engine::Vec2 kWide{420, 130};

std::string StepCaption(int step) {
    return (step > 0 ? "+" : "\u2212") + std::to_string(step > 0 ? step : -step);
}

Object& Control(Object& parent, std::string name, std::string caption, kit::Placement place,
                kit::Colour colour, std::function<void()> onClick) {
    return kit::Button(parent, {.name = std::move(name),
                                .place = place,
                                .caption = std::move(caption),
                                .onClick = std::move(onClick),
                                .colour = colour,
                                .corner = kCorner,
                                .captionStyle = {.fontSize = 40, .colour = Konstanty::WHITE, .bold = true}})
        .object;
}

}  // namespace

KardelEditorParts BuildKardelEditor(engine::Object& page, engine::Ref<KardelManager> manager) {
    KardelEditorParts parts;
    // The panel covers the whole page, so the board cannot change under an open editor.
    Object& panel = kit::Box(
        page, {.name = "CardEditPanel", .place = kit::Filling(), .colour = v::shade, .catchesPointer = true});
    parts.panel = &panel;

    // The editor card is the whole box: its flag icons are the flag controls themselves, so a turn for
    // player 2 turns every control with it.
    Object& box = kit::Box(panel, {.name = "EditorCard",
                                   .place = kit::Centred(v::editorBox, {0, v::editorBoxY, 0}),
                                   .colour = v::editorFace,
                                   .corner = kCorner,
                                   .catchesPointer = true});
    auto& card = box.AddComponent<CardController>();
    parts.card = &card;
    engine::Ref<CardController> ref(card);

    kit::Label(box, {.name = "Title",
                     .place = kit::Centred({900, 80}, {0, -430, 0}),
                     .text = "Úprava karty",
                     .style = {.fontSize = 52, .bold = true}});
    kit::Label(box, {.name = "Caption",
                     .place = kit::Centred({900, 60}, {0, -340, 0}),
                     .text = "Základní síla",
                     .style = {.fontSize = 40}});
    card.powerText = kit::Label(box, {.name = "Power",
                                      .place = kit::Centred({400, 150}, {0, -230, 0}),
                                      .text = "0",
                                      .style = {.fontSize = 130, .bold = true}});

    for (size_t i = 0; i < parts.steps.size(); ++i) {
        const int step = kardel_editor::kSteps[i];
        const float x = (static_cast<float>(i) - 1.5f) * 225;
        parts.steps[i] = &Control(box, "Step" + std::to_string(i), StepCaption(step),
                                  kit::Centred({200, 130}, {x, -60, 0}), v::step, [ref, step] {
                                      if (ref) ref->setBasePower(step);
                                  });
    }

    for (size_t i = 0; i < parts.flags.size(); ++i) {
        const FlagControl& f = kFlags[i];
        const float x = i % 2 == 0 ? -225.0f : 225.0f;
        const float y = i < 2 ? 110.0f : 260.0f;
        auto toggle = f.toggle;
        Object& control =
            Control(box, f.name, f.caption, kit::Centred(kWide, {x, y, 0}), Konstanty::BLACK, [ref, toggle] {
                if (ref) (ref.get()->*toggle)();
            });
        card.*f.icon = control;
        parts.flags[i] = &control;
    }

    auto call = [manager](void (KardelManager::*op)()) {
        return [manager, op] {
            if (manager) (manager.get()->*op)();
        };
    };
    parts.confirm = &Control(box, "Potvrdit", "Potvrdit", kit::Centred(kWide, {0, 420, 0}), v::confirm,
                             call(&KardelManager::CloseEdit));

    // The delete control turns about the editor card's centre, so it stays at its owner's near side.
    parts.trash = &Control(panel, "Smazat", "Smazat",
                           {.pivot = {0.5f, 0.5f - v::trashBelowBox / v::trash.y},
                            .position = {0, v::editorBoxY, 0},
                            .size = v::trash},
                           v::deleteRed, call(&KardelManager::DeleteCard));

    panel.SetActive(false);
    return parts;
}
