/*
 * Recounts the classic board from the objects lying on it and writes the results to the cards, the
 * row labels and the two sums. GatherCards fills cards_, the following steps change each card's
 * power in place, and countPoints adds up what they leave. Effects are not gathered but read from
 * the effect areas whenever a step needs them.
 */
#include "board_classic/KardelManager.h"

#include <string>

#include "board_classic/CardController.h"
#include "board_classic/NewObjectInfo.h"
#include "common/TurnSafeNumber.h"

// The classic board's score engine: every recount starts each card from its base strength and applies the
// rules to all six rows in a fixed order, so nothing carries over from one recount to the next.

KardelManager::~KardelManager() {
    // Another manager may have taken the pointer since, and its registration must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

void KardelManager::OnCreate() {
    instance = this;
}

void KardelManager::OnFirstRun() {
    updateCardsPoints();
}

// The order decides the result. A plain card of base 4 under weather, with one plus card, one horn
// card and one horn effect in its row, goes 1, 2, 4, 8. Doubling before the plus would give a
// different number.
void KardelManager::updateCardsPoints() {
    GatherCards();
    SetBasePowerToPower();
    AddWeather();
    AddHands();
    AddPlus();
    AddHorn();
    AddHornWeather();
    UpdateUI();
    countPoints();
}

engine::Routine KardelManager::updateCardsPointsAfterSecond(float waitTime) {
    co_await engine::WaitSeconds{waitTime};
    updateCardsPoints();
}

// Returns at once; the recount runs about a tenth of a second later as a routine of this object.
void KardelManager::updateCardsPointsFromAnotherScript() {
    object().StartRoutine(updateCardsPointsAfterSecond(0.1f));
}

// The lists hold plain pointers that do not keep a card alive, so they are rebuilt at the start of
// each recount and must not be used after a card is removed. A missing row gives an empty list.
void KardelManager::GatherCards() {
    for (size_t i = 0; i < rows.size(); ++i) {
        cards_[i].clear();
        if (engine::Object* row = rows[i].get())
            for (auto& child : row->children())
                if (auto* c = child->GetComponent<CardController>()) cards_[i].push_back(c);
    }
}

// The row is not checked here, so callers must pass 0 to 5.
int KardelManager::CountEffects(int row, toDrop type) const {
    engine::Object* area = effects[static_cast<size_t>(row)].get();
    if (!area) return 0;
    int n = 0;
    for (auto& child : area->children())
        if (auto* marker = child->GetComponent<NewObjectInfo>(); marker && marker->type == type) ++n;
    return n;
}

bool KardelManager::HoldsEffect(int row, toDrop type) const {
    return CountEffects(row, type) > 0;
}

void KardelManager::SetBasePowerToPower() {
    for (auto& row : cards_)
        for (CardController* c : row) c->power = c->basePower;
}

void KardelManager::AddWeather() {
    // A second weather object in a row changes nothing, so one pass stands for all of them.
    for (int i = 0; i < 6; ++i) {
        if (!HoldsEffect(i, toDrop::FrFoRa)) continue;
        // Weather only lowers: a card at 0 stays at 0.
        for (CardController* c : cards_[static_cast<size_t>(i)])
            if (!c->isHero && c->power >= 1) c->power = 1;
    }
}

// Each hand card adds to every other one of the same base in its row, so three of base 5 reach 15
// each, or 3 each under weather. Matching goes by basePower because power is changing during the
// loop. Heroes neither give nor receive.
void KardelManager::AddHands() {
    for (int i = 0; i < 6; ++i) {
        const bool underWeather = HoldsEffect(i, toDrop::FrFoRa);
        const auto& row = cards_[static_cast<size_t>(i)];
        for (CardController* a : row) {
            if (!a->isHand || a->isHero) continue;
            for (CardController* b : row)
                if (b != a && b->isHand && !b->isHero && b->basePower == a->basePower)
                    b->power += underWeather ? 1 : b->basePower;
        }
    }
}

// A plus card raises the others but not itself, so two of them raise each other by 1. A hero with
// the flag still gives the bonus, though it receives none.
void KardelManager::AddPlus() {
    for (auto& row : cards_)
        for (CardController* a : row) {
            if (!a->isPlus) continue;
            for (CardController* b : row)
                if (b != a && !b->isHero) b->power += 1;
        }
}

// Doublings multiply: with two horn cards in a row a plain card is worth four times as much, and
// each horn card that is no hero twice as much.
void KardelManager::AddHorn() {
    for (auto& row : cards_)
        for (CardController* a : row) {
            if (!a->isHorn) continue;
            for (CardController* b : row)
                if (b != a && !b->isHero) b->power *= 2;
        }
}

// Unlike a horn card, a horn effect doubles every card in the row that is no hero. Each marker
// counts, since LayEffect can lay a second one where AddEffect would refuse it.
void KardelManager::AddHornWeather() {
    for (int i = 0; i < 6; ++i)
        for (int n = CountEffects(i, toDrop::horn); n > 0; --n)
            for (CardController* c : cards_[static_cast<size_t>(i)])
                if (!c->isHero) c->power *= 2;
}

// Runs after the last rule, because UpdateCard picks the colour by comparing the final power with
// the base.
void KardelManager::UpdateUI() {
    for (auto& row : cards_)
        for (CardController* c : row) c->UpdateCard();
}

// Heroes count here with their base strength, as the rules above passed them over. An empty row
// totals 0.
void KardelManager::countPoints() {
    std::int32_t totals[6] = {};
    for (size_t i = 0; i < 6; ++i)
        for (CardController* c : cards_[i]) totals[i] += c->power;
    player1 = playerPoints(totals[0], totals[1], totals[2], totals[0] + totals[1] + totals[2]);
    player2 = playerPoints(totals[3], totals[4], totals[5], totals[3] + totals[4] + totals[5]);
    for (size_t i = 0; i < rowsText.size(); ++i)
        if (engine::Text* label = rowsText[i].get()) WriteTurnSafe(*label, totals[i]);
    if (engine::Text* label = p1Sum.get()) WriteTurnSafe(*label, player1.sum);
    if (engine::Text* label = p2Sum.get()) WriteTurnSafe(*label, player2.sum);
}
