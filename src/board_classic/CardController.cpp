/*
 * Holds one card's values and paints them onto its icons and labels. UpdateCard redraws the whole
 * view from the fields, while the lower-case setters change one value and refresh just the control
 * that shows it. Plain writes to the fields stay invisible until UpdateCard runs, which the
 * manager's recount does for each card in a row. OpenEdit hands the card's values to the manager,
 * which shows them on the editor card.
 */
#include "board_classic/CardController.h"

#include "board_classic/KardelManager.h"
#include "common/ColourContrast.h"
#include "common/Konstanty.h"
#include "common/TurnSafeNumber.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace {

// An empty reference is skipped, so a card may lack some of these parts.
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.get()) p->SetActive(shown);
}

// The glyph's ink is chosen from the lightness of the colour behind it, so a new flag colour keeps
// a readable glyph without further changes.
void Colour(const engine::Ref<engine::Object>& icon, const engine::Ref<engine::Text>& glyph, bool set,
            Color32 whenSet) {
    const engine::Color colour = (set ? whenSet : Konstanty::BLACK).ToColor();
    if (engine::Object* o = icon.get())
        if (engine::Image* image = o->image()) image->color = colour;
    if (engine::Text* t = glyph.get())
        t->color = (IsLight(colour) ? Konstanty::BLACK : Konstanty::WHITE).ToColor();
}

// The editor's flag controls: only the flag and its icon change.
void Flip(bool& flag, const engine::Ref<engine::Object>& icon, const engine::Ref<engine::Text>& glyph,
          Color32 whenSet) {
    // The flag turns first, so that Colour paints the new state.
    flag = !flag;
    Colour(icon, glyph, flag, whenSet);
}

void Write(const engine::Ref<engine::Text>& label, std::int32_t value) {
    if (engine::Text* t = label.get()) WriteTurnSafe(*t, value);
}

void Write(const engine::Ref<engine::Text>& label, std::int32_t value, engine::Color colour) {
    if (engine::Text* t = label.get()) WriteTurnSafe(*t, value, colour);
}

}  // namespace

void CardController::OnCreate() {
    object().SetTag("NewObject");
}

void CardController::OnFirstRun() {
    UpdateCard();
}

// Everything is handed over before the manager's own OpenEdit, because that call copies the values
// to the editor card and turns the editor by the row this card lies in.
void CardController::OpenEdit() {
    engine::Scene* s = scene();
    engine::Object* holder = s ? s->root().FindWithTag("KardelManager") : nullptr;
    KardelManager* manager = holder ? holder->GetComponent<KardelManager>() : nullptr;
    if (!manager) return;
    manager->SetTmpCardController(this);
    manager->SetBasePower(basePower);
    manager->SetHero(isHero);
    manager->SetHand(isHand);
    manager->SetHorn(isHorn);
    manager->SetPlus(isPlus);
    manager->OpenEdit();
}

void CardController::UpdateCard() {
    Write(powerText, basePower);
    Colour(heroGameObject, heroGlyph, isHero, Konstanty::GOLD);
    Colour(handGameObject, handGlyph, isHand, Konstanty::SELECTED_GREEN);
    Colour(hornGameObject, hornGlyph, isHorn, Konstanty::SELECTED_GREEN);
    Colour(plusGameObject, plusGlyph, isPlus, Konstanty::SELECTED_GREEN);

    // A hero is gold whatever its strength; the others show how the rules moved them.
    Color32 colour = Konstanty::BLACK;
    // With base 5, a power of 10 is green, 1 is red and 5 stays black. The hero test comes first,
    // so gold wins over any difference.
    if (isHero)
        colour = Konstanty::GOLD;
    else if (power > basePower)
        colour = Konstanty::SELECTED_GREEN;
    else if (power < basePower)
        colour = Konstanty::RED;
    Write(powerLeftText, power, colour.ToColor());
    Write(powerRightText, power, colour.ToColor());
    Show(powerLeftGround, IsLight(colour.ToColor()));
    Show(powerRightGround, IsLight(colour.ToColor()));
    Show(handLeftGameObject, isHand);
    Show(hornLeftGameObject, isHorn);
    Show(plusLeftGameObject, isPlus);
    Show(handRightGameObject, isHand);
    Show(hornRightGameObject, isHorn);
    Show(plusRightGameObject, isPlus);
}

// The argument is a step, not the new value. From 3, a step of -5 leaves the base at 3 instead of
// lowering it to 0.
void CardController::setBasePower(int up) {
    // Refused silently below zero; the label shows the value either way.
    if (basePower + up >= 0) basePower += up;
    Write(powerText, basePower);
}

// This and the three setters below change the flag without a recount. On the editor card the
// change reaches the board when KardelManager::CloseEdit copies the flags to the edited card.
void CardController::setHero() {
    Flip(isHero, heroGameObject, heroGlyph, Konstanty::GOLD);
}

void CardController::setHand() {
    Flip(isHand, handGameObject, handGlyph, Konstanty::SELECTED_GREEN);
}

void CardController::setHorn() {
    Flip(isHorn, hornGameObject, hornGlyph, Konstanty::SELECTED_GREEN);
}

void CardController::setPlus() {
    Flip(isPlus, plusGameObject, plusGlyph, Konstanty::SELECTED_GREEN);
}

// All looks are hidden before one is shown, so at most one index is visible at a time. An index
// outside the list leaves the card with none.
void CardController::setLook(int look) {
    for (auto& l : looks) Show(l, false);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (look >= 0 && static_cast<size_t>(look) < looks.size()) Show(looks[static_cast<size_t>(look)], true);
}
