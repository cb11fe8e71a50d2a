#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "board_classic/NewObjectInfo.h"
#include "board_classic/history/KardelHistory.h"
#include "board_classic/history/KardelHistoryTexts.h"
#include "board_history/HistoryTexts.h"
#include "shell/MenuManager.h"

// What lies on the classic board: drops from the tray, the card editor, taps on effects and the new game.
// Removals happen at once (DestroyNow), so the delayed recount that follows never sees them and nothing
// removed can be met again later in the same frame.

namespace {

using Kind = KardelManager::toDrop;

bool ValidRow(int r) {
    return r >= 0 && r < 6;
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.get()) p->SetActive(shown);
}

void Turn(const engine::Ref<engine::Object>& o, float degrees) {
    if (engine::Object* p = o.get()) p->SetLocalRotation({0, 0, degrees});
}

void Remember(const std::string& text) {
    if (KardelHistory::instance) KardelHistory::instance->Record(text);
}

// Every child, last first, removed at once.
void RemoveChildren(engine::Object* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) parent->child(parent->childCount() - 1)->DestroyNow();
}

}  // namespace

CardController* KardelManager::TmpCardController() const {
    return tmpCardController.get();
}

void KardelManager::SetTmpCardController(CardController* c) {
    tmpCardController = c;
}

engine::Object* KardelManager::Place(const engine::Template& prefab, engine::Object& parent, int r) {
    if (!prefab) return nullptr;
    // The clone is the object the instantiation returns. The editor card carries the "NewObject" tag as well
    // (it is never placed), so a lookup by tag could take it instead of the fresh clone.
    engine::Object& o =
        engine::Instantiate(prefab, parent, object().worldPosition(), object().localRotation());
    o.SetLocalScale({1, 1, 1});
    if (engine::Object* rowObject = rows[static_cast<size_t>(r)].get())
        o.SetLocalPosition(rowObject->localPosition());
    o.SetTag("Untagged");
    return &o;
}

const engine::Template& KardelManager::WeatherPrefab(int r) const {
    switch (r % 3) {
        case 0:
            return freezePrefab;
        case 1:
            return fogPrefab;
        default:
            return rainPrefab;
    }
}

bool KardelManager::AddEffect(const engine::Template& prefab, int r, toDrop type) {
    engine::Object* area = effects[static_cast<size_t>(r)].get();
    if (!area || HoldsEffect(r, type)) return false;
    return Place(prefab, *area, r) != nullptr;
}

void KardelManager::ShowDropAreas(bool shown) {
    for (auto& rowRef : rows) {
        engine::Object* rowObject = rowRef.get();
        engine::Object* holder = rowObject ? rowObject->parent() : nullptr;
        if (holder && holder->childCount() > 0) holder->child(holder->childCount() - 1)->SetActive(shown);
    }
}

void KardelManager::ShowSelectionAreasByDraggingObjectRow(toDrop) {
    ShowDropAreas(true);
}

void KardelManager::HideAllSelectionAreas() {
    ShowDropAreas(false);
}

void KardelManager::CreateNewObjectByDropping(int r) {
    if (!ValidRow(r)) return;
    switch (droppingObject) {
        case Kind::FrFoRa:
            if (!AddEffect(WeatherPrefab(r), r, Kind::FrFoRa)) return;
            createSecondFrFoRa((r + 3) % 6);
            updateCardsPoints();
            Remember(history_text::Weather(r, (r + 3) % 6));
            return;
        case Kind::horn:
            if (!AddEffect(hornPrefab, r, Kind::horn)) return;
            updateCardsPoints();
            Remember(kardel_history_text::Horn(r));
            return;
        case Kind::card: {
            engine::Object* rowObject = rows[static_cast<size_t>(r)].get();
            engine::Object* o = rowObject ? Place(cardPrefab, *rowObject, r) : nullptr;
            CardController* c = o ? o->GetComponent<CardController>() : nullptr;
            if (!c) return;
            c->setLook(r < 3 ? 1 : 2);
            updateCardsPoints();
            Remember(history_text::NewCard(r));
            tmpCardController = c;
            basePower = c->basePower;
            hero = c->isHero;
            hand = c->isHand;
            horn = c->isHorn;
            plus = c->isPlus;
            OpenEdit();
            return;
        }
        case Kind::sun: {
            std::size_t cleared = 0;
            for (auto& areaRef : effects) {
                engine::Object* area = areaRef.get();
                if (!area) continue;
                for (size_t i = area->childCount(); i-- > 0;) {
                    engine::Object* o = area->child(i);
                    auto* marker = o->GetComponent<NewObjectInfo>();
                    if (!marker || marker->type != Kind::horn) {
                        o->DestroyNow();
                        ++cleared;
                    }
                }
            }
            updateCardsPointsFromAnotherScript();
            // The removals have happened: the step is taken now, the recount follows.
            Remember(kardel_history_text::ClearWeather(cleared));
            return;
        }
        case Kind::nothink:
            updateCardsPoints();
            return;
    }
    updateCardsPoints();
}

void KardelManager::createSecondFrFoRa(int r) {
    if (ValidRow(r)) AddEffect(WeatherPrefab(r), r, Kind::FrFoRa);
}

void KardelManager::OpenEdit() {
    CardController* editor = cardEdit.get();
    if (editor) {
        editor->basePower = basePower;
        editor->power = power;
        editor->isHero = hero;
        editor->isHand = hand;
        editor->isHorn = horn;
        editor->isPlus = plus;
    }
    // The editor faces the player whose row the card lies in.
    bool player1 = true;
    if (CardController* edited = tmpCardController.get()) {
        engine::Object* rowObject = edited->object().parent();
        player1 = false;
        for (int r = 0; r < 3; ++r)
            if (rowObject && rows[static_cast<size_t>(r)].get() == rowObject) player1 = true;
    }
    const float turn = player1 ? 0.0f : 180.0f;
    if (editor) Turn(editor->object(), turn);
    Turn(trash, turn);
    if (editor) editor->UpdateCard();
    SetShown(cardEditPanel, true);
}

void KardelManager::CloseEdit() {
    CardController* editor = cardEdit.get();
    // The card may have left the board while the editor was open; then there is nothing to write into.
    if (CardController* c = tmpCardController.get(); c && editor) {
        c->basePower = editor->basePower;
        c->power = editor->basePower;
        c->isHero = editor->isHero;
        c->isHand = editor->isHand;
        c->isHorn = editor->isHorn;
        c->isPlus = editor->isPlus;
    }
    updateCardsPoints();
    SetShown(cardEditPanel, false);
    if (CardController* c = tmpCardController.get()) Remember(history_text::Edited(c->basePower, RowOf(*c)));
}

void KardelManager::DeleteCard() {
    CardController* c = tmpCardController.get();
    const std::int32_t base = c ? c->basePower : 0;
    const int row = c ? RowOf(*c) : -1;
    if (c) c->object().DestroyNow();
    tmpCardController = nullptr;
    SetShown(cardEditPanel, false);
    updateCardsPointsFromAnotherScript();
    if (c) Remember(history_text::Deleted(base, row));
}

void KardelManager::newGame() {
    for (auto& row : rows) RemoveChildren(row.get());
    for (auto& area : effects) RemoveChildren(area.get());
    // The card under an open editor has gone with the rest: the editor closes with it.
    tmpCardController = nullptr;
    SetShown(cardEditPanel, false);
    updateCardsPointsFromAnotherScript();
    // A new game is a step of the history like any other: a tap on it by mistake is undone.
    Remember(kardel_history_text::NewGame());
    if (MenuManager::instance) MenuManager::instance->hideNabidky();
}

CardController* KardelManager::LayCard(int r) {
    engine::Object* rowObject = ValidRow(r) ? rows[static_cast<size_t>(r)].get() : nullptr;
    engine::Object* o = rowObject ? Place(cardPrefab, *rowObject, r) : nullptr;
    return o ? o->GetComponent<CardController>() : nullptr;
}

void KardelManager::LayEffect(toDrop type, int r) {
    engine::Object* area = ValidRow(r) ? effects[static_cast<size_t>(r)].get() : nullptr;
    if (area) Place(type == Kind::FrFoRa ? WeatherPrefab(r) : hornPrefab, *area, r);
}

int KardelManager::RowOf(const CardController& c) const {
    const engine::Object* parent = c.object().parent();
    for (int r = 0; r < 6; ++r)
        if (parent && rows[static_cast<size_t>(r)].get() == parent) return r;
    return -1;
}
