/*
 * Builds the card editor as one hidden panel: a box with the card's strength, step buttons, flag
 * buttons and a confirm button, and a delete button beside the box. The CardController on the box
 * is what they share: step and flag buttons call its methods through a reference, and it is given
 * the power text and the flag controls to work with. Confirm and delete go to
 * KardelManager::instance instead, looked up at the click, so the editor can be built before the
 * manager exists.
 */
#include <string>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_classic/KardelValues.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace v = KardelValues;
using engine::Object;

namespace {

// One flag button as data. The member pointers name the controller method that a tap calls and the
// controller field that is to refer to the button.
struct FlagControl {
    const char* name;
    const char* caption;
    void (CardController::*toggle)();
    engine::Ref<engine::Object> CardController::*icon;
};

// The order decides both the index in parts.flags and the place in the grid. The table needs an
// entry for each element of parts.flags, since the loop below runs over that array.
constexpr FlagControl kFlags[] = {
    {"Hrdina", "Hrdina", &CardController::setHero, &CardController::heroGameObject},
    {"Pouto", "Pevné pouto", &CardController::setHand, &CardController::handGameObject},
    {"Roh", "Roh", &CardController::setHorn, &CardController::hornGameObject},
    {"Povzbuzeni", "Povzbuzení", &CardController::setPlus, &CardController::plusGameObject},
};

// Writes the sign itself, so that a negative step shows the minus sign U+2212 instead of the
// hyphen std::to_string would give: 1 becomes "+1", and -1 becomes that sign and "1".
std::string StepCaption(int step) {
    return (step > 0 ? "+" : "\u2212") + std::to_string(step > 0 ? step : -step);
}

// Reads the instance at each call, and does nothing while there is none.
void CallManager(void (KardelManager::*op)()) {
    if (KardelManager::instance) (KardelManager::instance->*op)();
}

}  // namespace

KardelEditorParts BuildKardelEditor(engine::Object& page) {
    KardelEditorParts parts;
    // The panel covers the whole page, so the board cannot change under an open editor.
    Object& panel = page.CreateChild("CardEditPanel");
    panel.Stretch();
    panel.AddComponent<engine::Image>(v::shade);
    parts.panel = &panel;

    // The editor card is the whole box: its flag icons are the flag controls themselves, so a turn for
    // player 2 turns every control with it.
    Object& box = vesk_ui::Box(panel, "EditorCard", {0, v::editorBoxY, 0}, v::editorBox, v::editorFace);
    auto& card = box.AddComponent<CardController>();
    parts.card = &card;
    engine::Ref<CardController> ref(card);

    vesk_ui::Label(box, "Title", "Úprava karty", {0, -430, 0}, {900, 80}, 52)
        .GetComponent<engine::Text>()
        ->bold = true;
    vesk_ui::Label(box, "Caption", "Základní síla", {0, -340, 0}, {900, 60}, 40);
    Object& power = vesk_ui::Label(box, "Power", "0", {0, -230, 0}, {400, 150}, 130);
    power.GetComponent<engine::Text>()->bold = true;
    card.powerText = *power.GetComponent<engine::Text>();

    for (size_t i = 0; i < parts.steps.size(); ++i) {
        const int step = kardel_editor::kSteps[i];
        // Centres four buttons on the box: indices 0 to 3 give -337.5, -112.5, 112.5 and 337.5. At
        // 200 wide they stand 25 apart.
        const float x = (static_cast<float>(i) - 1.5f) * 225;
        parts.steps[i] = &vesk_ui::Button(box, "Step" + std::to_string(i), StepCaption(step), {x, -60, 0},
                                          {200, 130}, v::step, [ref, step] {
                                              if (ref) ref->setBasePower(step);
                                          });
    }

    for (size_t i = 0; i < parts.flags.size(); ++i) {
        const FlagControl& f = kFlags[i];
        // Two columns, filled row by row: index 2 lands at -225, 260, the left of the lower row.
        // Buttons 420 wide leave 30 between the columns.
        const float x = i % 2 == 0 ? -225.0f : 225.0f;
        const float y = i < 2 ? 110.0f : 260.0f;
        auto toggle = f.toggle;
        Object& control =
            vesk_ui::Button(box, f.name, f.caption, {x, y, 0}, {420, 130}, Konstanty::BLACK, [ref, toggle] {
                if (ref) (ref.get()->*toggle)();
            });
        // Writes through the table's member pointer; for "Roh" this sets card.hornGameObject.
        card.*f.icon = control;
        parts.flags[i] = &control;
    }

    parts.confirm = &vesk_ui::Button(box, "Potvrdit", "Potvrdit", {0, 420, 0}, {420, 130}, v::confirm,
                                     [] { CallManager(&KardelManager::CloseEdit); });

    // The delete control turns about the editor card's centre, so it stays at its owner's near side.
    Object& trash = vesk_ui::Button(panel, "Smazat", "Smazat", {0, v::editorBoxY, 0}, v::trash, v::deleteRed,
                                    [] { CallManager(&KardelManager::DeleteCard); });
    // The button's position is the box's centre, and the pivot moves the button itself down from
    // there by trashBelowBox. For a height of 100 and a distance of 500 the pivot is 0.5 - 5 =
    // -4.5, which puts the button's centre 5 heights below the turning point.
    trash.SetPivot({0.5f, 0.5f - v::trashBelowBox / v::trash.y});
    parts.trash = &trash;

    panel.SetActive(false);
    return parts;
}
