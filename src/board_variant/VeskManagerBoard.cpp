#include <vector>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "engine/Text.h"

// What lies on the variant board: drops from the tray, scorches, effect clearing, moving cards, the editor's
// close, delete and duplicate, and the delayed recount. Removals happen at once (DestroyNow), so the delayed
// recount that follows never sees them.

namespace {

using Kind = VeskManager::toDrop;

bool ValidRow(int r) {
    return r >= 0 && r < 6;
}
int LookOf(int r) {
    return r > 2 ? 1 : 0;
}

bool HoldsEffect(const engine::Object* area, Kind kind) {
    if (!area) return false;
    for (auto& child : area->children())
        if (auto* marker = child->GetComponent<NewObjectInfoVesk>(); marker && marker->type == kind)
            return true;
    return false;
}

// Scorch eligibility: heroes, demotivated and Quen cards are safe; Imunita is not.
bool Scorchable(const CardControllerVesk& c) {
    return !c.Hero() && !c.Demotivace() && !c.Quen();
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.get()) p->SetActive(shown);
}

}  // namespace

// --- helpers ---

void VeskManager::Recount() {
    if (VeskScoreManager::instance) VeskScoreManager::instance->updateCardsPoints();
}

engine::Object* VeskManager::RowArea(int r, size_t fromEnd) const {
    if (!ValidRow(r)) return nullptr;
    engine::Object* rowObject = rows[static_cast<size_t>(r)].get();
    engine::Object* holder = rowObject ? rowObject->parent() : nullptr;
    if (!holder || holder->childCount() < 2) return nullptr;
    return holder->child(holder->childCount() - fromEnd);
}

void VeskManager::ShowAreas(size_t fromEnd, bool shown) {
    for (int r = 0; r < 6; ++r)
        if (engine::Object* area = RowArea(r, fromEnd)) area->SetActive(shown);
}

engine::Object* VeskManager::CloneInto(const engine::Template& prefab, engine::Object& parent, int r) {
    if (!prefab) return nullptr;
    engine::Object& o =
        engine::Instantiate(prefab, parent, object().worldPosition(), object().localRotation());
    o.SetLocalScale({1, 1, 1});
    if (engine::Object* rowObject = rows[static_cast<size_t>(r)].get())
        o.SetWorldPosition(rowObject->worldPosition());
    o.SetTag("Untagged");
    return &o;
}

CardControllerVesk* VeskManager::CloneCard(int r, const Konstanty::CardVesk& record) {
    engine::Object* rowObject = rows[static_cast<size_t>(r)].get();
    if (!rowObject) return nullptr;
    engine::Object* o = CloneInto(cardPrefab, *rowObject, r);
    CardControllerVesk* c = o ? o->GetComponent<CardControllerVesk>() : nullptr;
    if (!c) return nullptr;
    c->setLook(LookOf(r));
    c->SetCard(record);
    return c;
}

const engine::Template& VeskManager::WeatherPrefab(int r) const {
    switch (r % 3) {
        case 0:
            return freezePrefab;
        case 1:
            return fogPrefab;
        default:
            return rainPrefab;
    }
}

bool VeskManager::AddEffect(const engine::Template& prefab, int r, bool onlyOne, toDrop kind) {
    engine::Object* area = effects[static_cast<size_t>(r)].get();
    if (!area || (onlyOne && HoldsEffect(area, kind))) return false;
    return CloneInto(prefab, *area, r) != nullptr;
}

void VeskManager::Scorch(int firstRow, int lastRow) {
    std::vector<CardControllerVesk*> eligible;
    for (int r = firstRow; r <= lastRow; ++r)
        if (engine::Object* rowObject = rows[static_cast<size_t>(r)].get())
            for (auto& child : rowObject->children())
                if (auto* c = child->GetComponent<CardControllerVesk>(); c && Scorchable(*c))
                    eligible.push_back(c);
    std::int32_t best = 0;
    for (auto* c : eligible)
        if (c->Power() > best) best = c->Power();
    std::vector<engine::Ref<engine::Object>> doomed;
    for (auto* c : eligible)
        if (c->Power() == best) doomed.emplace_back(&c->object());
    for (auto& o : doomed)
        if (o) o->DestroyNow();
    updateCardsPointsFromAnotherScript();
}

// --- operations ---

void VeskManager::CreateNewObjectByDropping(int r) {
    if (!ValidRow(r)) return;
    switch (droppingObject) {
        case toDrop::FRFORA:
            if (!AddEffect(WeatherPrefab(r), r, true, toDrop::FRFORA)) return;
            createSecondFrFoRa((r + 3) % 6);
            Recount();
            return;
        case toDrop::LEZAK:
            if (AddEffect(hornPrefab, r, true, toDrop::LEZAK)) Recount();
            return;
        case toDrop::KRVAVY_MESIC:
            if (AddEffect(krvavyMesicPrefab, r, true, toDrop::KRVAVY_MESIC)) Recount();
            return;
        case toDrop::ROZBRESK:
            if (AddEffect(rozbreskPrefab, r, false, toDrop::ROZBRESK)) Recount();
            return;
        case toDrop::DABLOVA_PECKA:
            if (AddEffect(dablovaPeckaPrefab, r, false, toDrop::DABLOVA_PECKA)) Recount();
            return;
        case toDrop::HROM:
            if (AddEffect(hromPrefab, r, false, toDrop::HROM)) Recount();
            return;
        case toDrop::YRDEN:
            if (AddEffect(yrdenPrefab, r, false, toDrop::YRDEN)) Recount();
            return;
        case toDrop::CARD: {
            CardControllerVesk* c = CloneCard(r, Konstanty::CardVesk{});
            if (!c) return;
            row = r;
            Recount();
            tmpCardControllerVesk = c;
            const Konstanty::CardVesk record = c->Card();
            OpenEdit(nullptr, record, r);
            return;
        }
        case toDrop::LAST_CARD:
            if (!CloneCard(r, lastPlayedCard)) return;
            row = r;
            Recount();
            return;
        case toDrop::SEZEHNUTI:
            ZahrajSpaleni();
            updateCardsPointsFromAnotherScript();
            return;
        case toDrop::SEZEHNUTI_RADA:
            ZahrajSezehnutiRada(r);
            updateCardsPointsFromAnotherScript();
            return;
        case toDrop::DWIMERITKA: {
            if (engine::Object* area = effects[static_cast<size_t>(r)].get()) {
                for (size_t i = area->childCount(); i-- > 0;) {
                    engine::Object* o = area->child(i);
                    auto* marker = o->GetComponent<NewObjectInfoVesk>();
                    if (marker && (marker->type == toDrop::FRFORA || marker->type == toDrop::ROZBRESK))
                        continue;
                    o->DestroyNow();
                }
            }
            updateCardsPointsFromAnotherScript();
            return;
        }
        case toDrop::NOTHINK:
        case toDrop::DEMOTIVACE:
        case toDrop::MOVING_CARD:
            // No tray item carries these; the board has not changed, so there is nothing to place or recount.
            return;
    }
}

void VeskManager::ShowSelectionAreasByDraggingObjectRow(toDrop) {
    ShowAreas(1, true);
}
void VeskManager::HideAllSelectionAreas() {
    ShowAreas(1, false);
}
void VeskManager::ShowSelectionAreasForMovingCard() {
    ShowAreas(2, true);
}
void VeskManager::HideAllSelectionAreasForMovingCard() {
    ShowAreas(2, false);
}

void VeskManager::MoveCardToRow() {
    CardControllerVesk* c = tmpCardControllerVesk.get();
    if (c && rowToDrop != -1 && ValidRow(rowToDrop)) {
        if (engine::Object* target = rows[static_cast<size_t>(rowToDrop)].get()) {
            c->object().SetParent(*target);
            c->setLook(LookOf(rowToDrop));
        }
    }
    Recount();
}

void VeskManager::ZahrajSpaleni() {
    Scorch(0, 5);
}

void VeskManager::ZahrajSezehnutiRada(int r) {
    if (ValidRow(r))
        Scorch(r, r);
    else
        updateCardsPointsFromAnotherScript();
}

void VeskManager::createSecondFrFoRa(int r) {
    if (ValidRow(r)) AddEffect(WeatherPrefab(r), r, true, toDrop::FRFORA);
}

void VeskManager::OpenEdit(CardControllerVesk* cardController, const Konstanty::CardVesk& c, int r) {
    if (cardController) tmpCardControllerVesk = cardController;
    card = c;
    row = r;
    if (CardEditControllerVesk* editor = cardEdit.get()) {
        editor->SetOrientation(r);
        editor->UpdateCard(c);
    }
    SetShown(cardEditPanel, true);
}

void VeskManager::CloseEdit() {
    const Konstanty::CardVesk edited = cardEdit ? cardEdit->Card() : card;
    // The card may have gone while the editor was open; the edit then only becomes the last played card.
    if (CardControllerVesk* c = tmpCardControllerVesk.get()) c->SetCard(edited);
    lastPlayedCard = edited;
    lastPlayedCard.SetZesileni(0);
    card = edited;
    updateLastPlayedCard();
    Recount();
    SetShown(cardEditPanel, false);
}

void VeskManager::DeleteCard() {
    if (CardControllerVesk* c = tmpCardControllerVesk.get()) c->object().DestroyNow();
    SetShown(cardEditPanel, false);
    updateCardsPointsFromAnotherScript();
}

void VeskManager::DuplicateCard() {
    CloseEdit();
    // The copy goes into the edited card's row even when that card has left the board meanwhile (a scorch,
    // the end of the round): the player asked for this record once more.
    if (!ValidRow(row)) return;
    if (CloneCard(row, card)) Recount();
}

void VeskManager::updateLastPlayedCard() {
    const Konstanty::CardVesk& c = lastPlayedCard;
    engine::Text* power = lastPlayedCardPower.get();
    if (c.Demotivace()) {
        if (power) power->object().SetActive(false);
        for (auto* marker : {&lastPlayedCardHand, &lastPlayedCardHorn, &lastPlayedCardPlus,
                             &lastPlayedCardImunity, &lastPlayedCardQuen, &lastPlayedCardHeroImage})
            SetShown(*marker, false);
        SetShown(lastPlayedCardDemotivace, true);
        return;
    }
    if (power) {
        power->object().SetActive(true);
        power->text = std::to_string(c.ZakladniSila());
        power->color = c.Stit() ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    }
    SetShown(lastPlayedCardHand, c.PevnePouto());
    SetShown(lastPlayedCardHorn, c.Pivo());
    SetShown(lastPlayedCardPlus, c.Povzbuzeni());
    SetShown(lastPlayedCardImunity, c.Imunita());
    SetShown(lastPlayedCardQuen, c.Quen());
    SetShown(lastPlayedCardDemotivace, false);
    SetShown(lastPlayedCardHeroImage, c.Stit());
}

void VeskManager::OpenEffects() {
    SetShown(effectsPanel, true);
}
void VeskManager::CloseEffects() {
    SetShown(effectsPanel, false);
}

engine::Routine VeskManager::updateCardsPointsAfterSecond(float waitTime) {
    co_await engine::WaitSeconds{waitTime};
    Recount();
}

void VeskManager::updateCardsPointsFromAnotherScript() {
    object().StartRoutine(updateCardsPointsAfterSecond(0.1f));
}

void VeskManager::SetTmpCardControllerVesk(CardControllerVesk* c) {
    tmpCardControllerVesk = c;
}
