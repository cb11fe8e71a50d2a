/*
 * Turns player actions on the board into changes of the object tree, with a recount and a history
 * step. Drops clone a template under a row or its effect area; scorches, clearings and deletions
 * destroy children and leave the totals to a recount 0.1 seconds later. The editor works on a
 * copy: OpenEdit hands it the record and notes the row, and CloseEdit writes the result to the
 * card in tmpCardControllerVesk. Dragging uses that same reference, so it must point at the right
 * card before CloseEdit, DeleteCard or MoveCardToRow runs.
 */
#include <vector>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/history/VeskHistory.h"
#include "board_variant/history/VeskHistoryTexts.h"
#include "engine/Text.h"

// What lies on the variant board: drops from the tray, scorches, effect clearing, moving cards, the editor's
// close, delete and duplicate, and the delayed recount. Removals happen at once (DestroyNow), so the delayed
// recount that follows never sees them.

namespace {

using Kind = VeskManager::toDrop;

bool ValidRow(int r) {
    return r >= 0 && r < 6;
}
// Rows 0 to 2 give look 0 and rows 3 to 5 give look 1, the index into a card's looks.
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

// Every change a player makes becomes a step of the round's history, named for its panel.
void Remember(const std::string& text) {
    if (VeskHistory::instance) VeskHistory::instance->Record(text);
}

// Counts the direct children of the rows. A scorch's toll is the count before it minus the count
// after, which works only because the cards leave their rows at once.
std::size_t Cards(const std::array<engine::Ref<engine::Object>, 6>& rows) {
    std::size_t n = 0;
    for (auto& r : rows)
        if (r) n += r->childCount();
    return n;
}

}  // namespace

// --- helpers ---

void VeskManager::Recount() {
    if (VeskScoreManager::instance) VeskScoreManager::instance->updateCardsPoints();
}

// Finds an area by its place among the children of the row's parent: with 5 children, fromEnd 1
// gives child 4 and fromEnd 2 gives child 3. A child added behind them would shift both lookups.
// The check for two children keeps the unsigned index from wrapping below zero.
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

// The parent may be a row or an effect area, but the clone is placed at the world position of row
// r in both cases. The row is used as an index unchecked, so callers must validate it first.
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

// Gives the clone its look and record but does not recount; the totals stay as they were until the
// caller asks for it.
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

// Rows three apart share a weather: rows 1 and 4 both leave remainder 1 and get fog. The paired
// drop relies on this.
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

// Null means that the kind lays no effect, as with cards and scorches; LayEffect turns that into
// false.
const engine::Template* VeskManager::EffectPrefab(toDrop kind, int r) const {
    switch (kind) {
        case toDrop::FRFORA:
            return &WeatherPrefab(r);
        case toDrop::LEZAK:
            return &hornPrefab;
        case toDrop::ROZBRESK:
            return &rozbreskPrefab;
        case toDrop::DABLOVA_PECKA:
            return &dablovaPeckaPrefab;
        case toDrop::HROM:
            return &hromPrefab;
        case toDrop::YRDEN:
            return &yrdenPrefab;
        case toDrop::KRVAVY_MESIC:
            return &krvavyMesicPrefab;
        default:
            return nullptr;
    }
}

CardControllerVesk* VeskManager::LayCard(int r, const Konstanty::CardVesk& record, int look) {
    if (!ValidRow(r)) return nullptr;
    CardControllerVesk* c = CloneCard(r, record);
    // CloneCard has already set the look that goes with the row; the caller's look replaces it.
    if (c) c->setLook(look);
    return c;
}

bool VeskManager::LayEffect(toDrop kind, int r) {
    const engine::Template* prefab = ValidRow(r) ? EffectPrefab(kind, r) : nullptr;
    // Passing false for onlyOne lets a board with several equal effects in one row be laid again
    // in full.
    return prefab && AddEffect(*prefab, r, false, kind);
}

// Here `kind` serves only the onlyOne check; the clone's own kind comes from its template. False
// means nothing was added, and the drop code then skips both recount and history.
bool VeskManager::AddEffect(const engine::Template& prefab, int r, bool onlyOne, toDrop kind) {
    engine::Object* area = effects[static_cast<size_t>(r)].get();
    if (!area || (onlyOne && HoldsEffect(area, kind))) return false;
    return CloneInto(prefab, *area, r) != nullptr;
}

// Both bounds are inclusive, and the strongest card is sought over all the given rows together,
// not row by row. With eligible powers 4, 7 and 7, best becomes 7 and both sevens go; a hero with
// 9 neither raises best nor falls.
void VeskManager::Scorch(int firstRow, int lastRow) {
    std::vector<CardControllerVesk*> eligible;
    for (int r = firstRow; r <= lastRow; ++r)
        if (engine::Object* rowObject = rows[static_cast<size_t>(r)].get())
            for (auto& child : rowObject->children())
                if (auto* c = child->GetComponent<CardControllerVesk>(); c && Scorchable(*c))
                    eligible.push_back(c);
    // If the eligible cards all have power 0, best stays 0 and all of them match it.
    std::int32_t best = 0;
    for (auto* c : eligible)
        if (c->Power() > best) best = c->Power();
    // The cards are gathered before the first is destroyed, because destroying one changes the
    // child list that the search walks through.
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
    namespace text = vesk_history_text;
    const int kind = static_cast<int>(droppingObject);
    switch (droppingObject) {
        case toDrop::FRFORA: {
            if (!AddEffect(WeatherPrefab(r), r, true, toDrop::FRFORA)) return;
            // The same row on the other side: row 1 pairs with 4, and row 4 with 7 % 6 = 1.
            const int mirror = (r + 3) % 6;
            // Must be read before the second weather is laid; afterwards the mirror row would hold
            // one either way and the history text could not tell whether this drop added it.
            const bool paired = !HoldsEffect(effects[static_cast<size_t>(mirror)].get(), toDrop::FRFORA);
            createSecondFrFoRa(mirror);
            Recount();
            Remember(text::Weather(r, paired ? mirror : -1));
            return;
        }
        case toDrop::LEZAK:
        case toDrop::KRVAVY_MESIC:
        case toDrop::ROZBRESK:
        case toDrop::DABLOVA_PECKA:
        case toDrop::HROM:
        case toDrop::YRDEN: {
            // Row doubling and blood moon lie once in a row; the others as often as they are dropped.
            const bool onlyOne = droppingObject == toDrop::LEZAK || droppingObject == toDrop::KRVAVY_MESIC;
            // The dereference relies on EffectPrefab having an entry for each kind listed in this
            // case; a kind added here needs one there too.
            if (!AddEffect(*EffectPrefab(droppingObject, r), r, onlyOne, droppingObject)) return;
            Recount();
            Remember(text::Effect(kind, r));
            return;
        }
        case toDrop::CARD: {
            // The card lies on the board with an all-zero record before the editor opens, so its
            // creation and the later edit become separate history steps.
            CardControllerVesk* c = CloneCard(r, Konstanty::CardVesk{});
            if (!c) return;
            row = r;
            Recount();
            Remember(text::NewCard(r));
            // OpenEdit is given no controller below and keeps the current target, so this line is
            // what directs CloseEdit to the new card.
            tmpCardControllerVesk = c;
            const Konstanty::CardVesk record = c->Card();
            OpenEdit(nullptr, record, r);
            return;
        }
        case toDrop::LAST_CARD:
            // This record had its Zesileni set to 0 in CloseEdit, so the copy starts without the
            // bonus of the card it came from.
            if (!CloneCard(r, lastPlayedCard)) return;
            row = r;
            Recount();
            Remember(text::Card(lastPlayedCard.ZakladniSila(), r));
            return;
        case toDrop::SEZEHNUTI: {
            const std::size_t before = Cards(rows);
            ZahrajSpaleni();
            Remember(text::Scorch(before - Cards(rows)));
            updateCardsPointsFromAnotherScript();
            return;
        }
        case toDrop::SEZEHNUTI_RADA: {
            const std::size_t before = Cards(rows);
            ZahrajSezehnutiRada(r);
            Remember(text::RowScorch(r, before - Cards(rows)));
            updateCardsPointsFromAnotherScript();
            return;
        }
        case toDrop::DWIMERITKA: {
            std::size_t removed = 0;
            if (engine::Object* area = effects[static_cast<size_t>(r)].get()) {
                // Runs from the last child to the first, so that a removal does not shift the
                // children still to be visited.
                for (size_t i = area->childCount(); i-- > 0;) {
                    engine::Object* o = area->child(i);
                    auto* marker = o->GetComponent<NewObjectInfoVesk>();
                    // Weather and ROZBRESK stay in the row; other children go, including any
                    // without a marker.
                    if (marker && (marker->type == toDrop::FRFORA || marker->type == toDrop::ROZBRESK))
                        continue;
                    o->DestroyNow();
                    ++removed;
                }
            }
            Remember(text::Clearing(r, removed));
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
    // The card is back under the row it was lifted from (as its last card) when the move is finished.
    const engine::Object* from = c ? c->object().parent() : nullptr;
    // Read before SetParent, since afterwards the parent is the target row and the origin would be
    // lost.
    const int fromRow = from ? from->GetInt("row", -1) : -1;
    int toRow = fromRow;
    // OnBeginDrag sets rowToDrop to -1, so a release outside the move areas leaves the card in its
    // row, with toRow equal to fromRow. The recount and the history call still follow.
    if (c && rowToDrop != -1 && ValidRow(rowToDrop)) {
        if (engine::Object* target = rows[static_cast<size_t>(rowToDrop)].get()) {
            c->object().SetParent(*target);
            c->setLook(LookOf(rowToDrop));
            toRow = rowToDrop;
        }
    }
    Recount();
    if (c && ValidRow(fromRow)) Remember(vesk_history_text::Moved(c->BasePower(), fromRow, toRow));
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

// The onlyOne check leaves a row that already has weather with just that one.
void VeskManager::createSecondFrFoRa(int r) {
    if (ValidRow(r)) AddEffect(WeatherPrefab(r), r, true, toDrop::FRFORA);
}

// A null controller keeps the card already targeted. The row is stored because CloseEdit,
// DeleteCard and DuplicateCard use it later, when the card itself may be gone.
void VeskManager::OpenEdit(CardControllerVesk* cardController, const Konstanty::CardVesk& c, int r) {
    if (cardController) tmpCardControllerVesk = cardController;
    card = c;
    row = r;
    if (CardEditControllerVesk* editor = cardEdit.get()) {
        // The orientation comes first: UpdateCard picks the effect panel's start position from how
        // the content is turned against its mask.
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
    // Only the last played card loses its Zesileni; `card` keeps it, and DuplicateCard copies from
    // `card`.
    lastPlayedCard.SetZesileni(0);
    card = edited;
    updateLastPlayedCard();
    // Runs after SetCard so that the totals count the edited values.
    Recount();
    SetShown(cardEditPanel, false);
    Remember(vesk_history_text::Edited(edited.ZakladniSila(), row));
}

void VeskManager::DeleteCard() {
    if (CardControllerVesk* c = tmpCardControllerVesk.get()) {
        // The base strength is read first because the controller goes with its object.
        const std::int32_t base = c->BasePower();
        c->object().DestroyNow();
        Remember(vesk_history_text::Deleted(base, row));
    }
    SetShown(cardEditPanel, false);
    updateCardsPointsFromAnotherScript();
}

void VeskManager::DuplicateCard() {
    // Takes over the edits first, so that `card` holds what the editor shows. One duplication can
    // therefore add two history steps, the edit and the copy.
    CloseEdit();
    // The copy goes into the edited card's row even when that card has left the board meanwhile (a scorch,
    // the end of the round): the player asked for this record once more.
    if (!ValidRow(row)) return;
    if (!CloneCard(row, card)) return;
    Recount();
    Remember(vesk_history_text::Duplicated(card.ZakladniSila(), row));
}

void VeskManager::updateLastPlayedCard() {
    const Konstanty::CardVesk& c = lastPlayedCard;
    engine::Text* power = lastPlayedCardPower.get();
    // A demotivated card shows only its own marker, so this branch hides the strength and the
    // other markers and returns before the flags are looked at.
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
        // Shows the base strength, not the computed power, which depended on the row the card lay
        // in.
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
    // The pause lets objects removed at the end of the frame, such as a tapped effect, leave the
    // row before it is counted.
    co_await engine::WaitSeconds{waitTime};
    Recount();
    // An effect tapped away is gone only now.
    if (VeskHistory::instance) VeskHistory::instance->RecordIfChanged();
}

void VeskManager::updateCardsPointsFromAnotherScript() {
    object().StartRoutine(updateCardsPointsAfterSecond(0.1f));
}

void VeskManager::SetTmpCardControllerVesk(CardControllerVesk* c) {
    tmpCardControllerVesk = c;
}
