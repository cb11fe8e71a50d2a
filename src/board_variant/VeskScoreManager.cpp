/*
 * Turns the cards and effect objects on the board into six row totals and two sums. recountBoard
 * runs ProcessRow once per row, which resets each card's power and passes it through a chain of
 * steps; each step works on the power the one before it left, so their order is part of the rules.
 * Cards and EffectsIn gather a row on first use and hand the same data to the later steps. The
 * totals stay in player1 and player2, go to the labels and, through updateCardsPoints, to the
 * live-score client.
 */
#include "board_variant/VeskScoreManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "board_variant/CardControllerVesk.h"
#include "board_variant/NewObjectInfoVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "common/TurnSafeNumber.h"
#include "engine/Scene.h"

using toDrop = VeskManager::toDrop;

VeskScoreManager::~VeskScoreManager() {
    // If a newer manager has already registered itself, destroying this one must not clear its
    // pointer.
    if (instance == this) instance = nullptr;
}

void VeskScoreManager::OnCreate() {
    instance = this;
}

void VeskScoreManager::OnFirstRun() {
    if (VeskManager* manager = VeskManager::instance) {
        rows = manager->rows;
        effects = manager->effects;
    }
    updateCardsPoints();
}

void VeskScoreManager::updateCardsPoints() {
    recountBoard();
    PostScore();
}

void VeskScoreManager::recountBoard() {
    player1.row1 = ProcessRow(0);
    player1.row2 = ProcessRow(1);
    player1.row3 = ProcessRow(2);
    player1.countSum();
    player2.row1 = ProcessRow(3);
    player2.row2 = ProcessRow(4);
    player2.row3 = ProcessRow(5);
    player2.countSum();

    const std::int32_t shown[6] = {player1.row1, player1.row2, player1.row3,
                                   player2.row1, player2.row2, player2.row3};
    for (size_t i = 0; i < rowsText.size(); ++i)
        if (engine::Text* label = rowsText[i].get()) WriteTurnSafe(*label, shown[i]);
    if (engine::Text* label = p1Sum.get()) WriteTurnSafe(*label, player1.sum);
    if (engine::Text* label = p2Sum.get()) WriteTurnSafe(*label, player2.sum);
}

void VeskScoreManager::PostScore() {
    // The totals are on screen already; a post that cannot start only costs this one update.
    try {
        BRAXO_API* api = braxo_api.get();
        // Thrown so that a missing client ends in the same log entry as a failing post; the
        // catches below keep either from reaching the caller.
        if (!api) throw std::runtime_error("no live-score client is set");
        api->PostScore(player1.sum, player2.sum);
    } catch (const std::exception& e) {
        if (engine::Scene* s = scene())
            s->platform().LogError(std::string("Score post failed to start: ") + e.what());
    } catch (...) {
        if (engine::Scene* s = scene()) s->platform().LogError("Score post failed to start: unknown failure");
    }
}

std::vector<CardControllerVesk*>& VeskScoreManager::Cards(int rowIndex) {
    // The gathered row is reused only inside one ProcessRow: between calls cards come and go.
    if (cardsRow_ == rowIndex && processingRow_ == rowIndex) return cards_;
    cards_.clear();
    // Marked before the checks, so a missing row is remembered as an empty list. The returned
    // reference is to one shared list, which a call for another row refills.
    cardsRow_ = rowIndex;
    if (rowIndex < 0 || rowIndex >= static_cast<int>(rows.size())) return cards_;
    engine::Object* row = rows[static_cast<size_t>(rowIndex)].get();
    if (!row) return cards_;
    for (auto& child : row->children())
        if (auto* c = child->GetComponent<CardControllerVesk>()) cards_.push_back(c);
    return cards_;
}

const VeskScoreManager::EffectCounts& VeskScoreManager::EffectsIn(int rowIndex) {
    if (effectsRow_ == rowIndex && processingRow_ == rowIndex) return effectCounts_;
    effectCounts_.fill(0);
    effectsRow_ = rowIndex;
    if (rowIndex < 0 || rowIndex >= static_cast<int>(effects.size())) return effectCounts_;
    engine::Object* area = effects[static_cast<size_t>(rowIndex)].get();
    if (!area) return effectCounts_;
    for (auto& child : area->children())
        if (auto* info = child->GetComponent<NewObjectInfoVesk>()) {
            // A negative type becomes a huge size_t, so the one comparison below drops kinds under
            // 0 as well as those past the array.
            const auto kind = static_cast<size_t>(info->type);
            if (kind < effectCounts_.size()) ++effectCounts_[kind];
        }
    return effectCounts_;
}

VeskScoreManager::RowEffects VeskScoreManager::GetRowEffects(int rowIndex) {
    const EffectCounts& count = EffectsIn(rowIndex);
    // These kinds are flags: two objects of one kind act like one. ROZBRESK and YRDEN are left out
    // because their steps use the count itself.
    auto has = [&count](toDrop kind) { return count[static_cast<size_t>(kind)] > 0; };
    const bool jePocasi = has(toDrop::FRFORA), jeDablovaPecka = has(toDrop::DABLOVA_PECKA),
               jeHrom = has(toDrop::HROM), jeKrvavyMesic = has(toDrop::KRVAVY_MESIC);
    bool jeLezak = has(toDrop::LEZAK);
    // A beer card doubles its row like the effect, unless the blood moon suspends it or it is demotivated.
    if (!jeLezak && !jeKrvavyMesic)
        for (CardControllerVesk* c : Cards(rowIndex))
            if (c->Horn() && !c->Demotivace()) {
                jeLezak = true;
                break;
            }
    return {jePocasi, jeLezak, jeDablovaPecka, jeHrom, jeKrvavyMesic};
}

std::int32_t VeskScoreManager::ProcessRow(int rowIndex) {
    cardsRow_ = effectsRow_ = -1;  // gather the row afresh: cards and effects come and go between recounts
    processingRow_ = rowIndex;
    auto [jePocasi, jeLezak, jeDablovaPecka, jeHrom, jeKrvavyMesic] = GetRowEffects(rowIndex);
    // The order decides the result. A plain card of base 4 with a Zesileni of 2 has 6, weather
    // makes it 1, one Plus card in the row lifts it to 2, and doubling gives 4; with weather last
    // it would end at 1.
    ResetPowerToBase(rowIndex);
    ApplyZesileni(rowIndex);
    ApplyPocasi(rowIndex, jePocasi, jeKrvavyMesic);
    ApplyPevnePouto(rowIndex, jePocasi, jeKrvavyMesic);
    ApplyPovzbuzeni(rowIndex, jeKrvavyMesic);
    ApplyRozbresk(rowIndex);
    ApplyDemotivace(rowIndex);
    ApplyYrden(rowIndex);
    ApplyLezak(rowIndex, jeLezak, jeDablovaPecka);
    ApplyDablovaPecka(rowIndex, jeDablovaPecka, jeLezak);
    UpdateUI(rowIndex);
    const std::int32_t total = countPoints(rowIndex, jeHrom);
    // With the marks back at -1, a later call for a real row outside ProcessRow gathers again
    // instead of returning pointers to cards that may be destroyed.
    cardsRow_ = effectsRow_ = -1;
    processingRow_ = -1;
    return total;
}

void VeskScoreManager::ResetPowerToBase(int rowIndex) {
    for (CardControllerVesk* c : Cards(rowIndex)) c->SetPower(c->BasePower());
}

void VeskScoreManager::ApplyZesileni(int rowIndex) {
    for (CardControllerVesk* c : Cards(rowIndex)) c->SetPower(c->Power() + c->Zesileni());
}

void VeskScoreManager::ApplyPocasi(int rowIndex, bool jePocasi, bool jeKrvavyMesic) {
    if (!jePocasi) return;
    // Weather sets a power of 5 to 1 but leaves 0 at 0, since powers below 2 are kept; otherwise
    // it would strengthen an empty card.
    for (CardControllerVesk* c : Cards(rowIndex)) {
        // Under a blood moon immunity protects no more; Quen always does.
        const bool kept =
            c->Hero() || (c->Immunity() && !jeKrvavyMesic) || c->Demotivace() || c->Power() < 2 || c->Quen();
        if (!kept) c->SetPower(1);
    }
}

namespace {

// A card whose bond raises its partners: a demotivated card still takes a bond but gives none.
bool GivesBond(const CardControllerVesk& c) {
    // The base check must stay: BondTally takes base 0 for a free slot, so adding a 0 would leave
    // a count in a slot that still looks free.
    return c.Hand() && !c.Hero() && !c.Demotivace() && c.BasePower() >= 1;
}

void RaiseNonHeroes(const std::vector<CardControllerVesk*>& cards, std::int32_t by) {
    if (by == 0) return;
    for (CardControllerVesk* c : cards)
        if (!c->Hero()) c->SetPower(c->Power() + by);
}

// Each of `times` weakenings takes 1 from every card it reaches that still has 1 or more.
void LowerUnprotected(const std::vector<CardControllerVesk*>& cards, std::int32_t times) {
    if (times == 0) return;
    // One clamped subtraction equals the single steps: 2 weakened 3 times goes to 1, then 0, and
    // stays there, as max(2 - 3, 0) does.
    for (CardControllerVesk* c : cards)
        if (!c->Hero() && !c->Quen() && c->Power() >= 1) c->SetPower(std::max(c->Power() - times, 0));
}

}  // namespace

void VeskScoreManager::BondTally::Reset(std::size_t givers) {
    // At least 16 slots: 8 givers fit in those, 9 need 18 and so get 32.
    bits_ = 4;
    while ((std::size_t{1} << bits_) < 2 * givers) ++bits_;  // at most half full: every probe ends
    const std::size_t size = std::size_t{1} << bits_;
    if (slots_.size() < size) slots_.resize(size);
    // The storage only grows, and just the part in use is wiped; mask_ keeps every probe inside
    // that part, so older entries beyond it are not read.
    std::fill_n(slots_.begin(), size, Entry{});
    mask_ = size - 1;
}

std::size_t VeskScoreManager::BondTally::Slot(std::int32_t base) const {
    const std::uint64_t h = static_cast<std::uint32_t>(base) * 0x9E3779B97F4A7C15ull;
    // The top bits_ bits of the product pick the first slot, then the probe steps on, wrapping at
    // the end, to the same base or a free slot. Reset must have run first: with bits_ at 0 the
    // shift by 64 would be undefined.
    std::size_t i = static_cast<std::size_t>(h >> (64 - bits_));
    while (slots_[i].base != 0 && slots_[i].base != base) i = (i + 1) & mask_;
    return i;
}

void VeskScoreManager::BondTally::Add(std::int32_t base) {
    Entry& e = slots_[Slot(base)];
    e.base = base;
    ++e.count;
}

std::int32_t VeskScoreManager::BondTally::Count(std::int32_t base) const {
    return base < 1 ? 0 : slots_[Slot(base)].count;
}

void VeskScoreManager::ApplyPevnePouto(int rowIndex, bool jePocasi, bool jeKrvavyMesic) {
    if (jeKrvavyMesic) return;
    auto& cards = Cards(rowIndex);
    // A bond card gains once for every other giver of its own base, so the givers are counted per base
    // first instead of pairing every card with every other.
    std::size_t givers = 0;
    for (CardControllerVesk* c : cards) givers += GivesBond(*c);
    if (givers == 0) return;
    bondGivers_.Reset(givers);
    for (CardControllerVesk* c : cards)
        if (GivesBond(*c)) bondGivers_.Add(c->BasePower());
    for (CardControllerVesk* b : cards) {
        if (!b->Hand() || b->Hero()) continue;
        // A giver is in the tally itself and is no partner of its own. A demotivated bond card was
        // not counted, so nothing is taken off: beside two givers of its base it has 2 partners,
        // and they have 1 each.
        const std::int32_t partners = bondGivers_.Count(b->BasePower()) - (GivesBond(*b) ? 1 : 0);
        if (partners <= 0) continue;
        const bool weakened = jePocasi && !b->Quen() && !b->Immunity();
        // Three givers of base 4 reach 4 + 2 * 4 = 12 each. Under weather they stand at 1 by now
        // and gain 1 per partner, so they reach 3.
        b->SetPower(b->Power() + partners * (weakened ? 1 : b->BasePower()));
    }
}

void VeskScoreManager::ApplyPovzbuzeni(int rowIndex, bool jeKrvavyMesic) {
    auto& cards = Cards(rowIndex);
    std::int32_t encouraging = 0;
    // Under a blood moon only heroes still encourage. The count is not reduced for a card that is
    // itself counted, so two such non-heroes each gain 2.
    for (CardControllerVesk* a : cards)
        encouraging += a->Plus() && !a->Demotivace() && (!jeKrvavyMesic || a->Hero());
    RaiseNonHeroes(cards, encouraging);
}

void VeskScoreManager::ApplyRozbresk(int rowIndex) {
    RaiseNonHeroes(Cards(rowIndex), EffectsIn(rowIndex)[static_cast<size_t>(toDrop::ROZBRESK)]);
}

void VeskScoreManager::ApplyDemotivace(int rowIndex) {
    auto& cards = Cards(rowIndex);
    std::int32_t demotivated = 0;
    for (CardControllerVesk* a : cards) demotivated += a->Demotivace();
    // Taken off before doubling: a power of 3 with one demotivated card in the row becomes 2, then
    // 4, not 5.
    LowerUnprotected(cards, demotivated);
}

void VeskScoreManager::ApplyYrden(int rowIndex) {
    LowerUnprotected(Cards(rowIndex), EffectsIn(rowIndex)[static_cast<size_t>(toDrop::YRDEN)]);
}

void VeskScoreManager::ApplyLezak(int rowIndex, bool jeLezak, bool jeDablovaPecka) {
    if (!jeLezak) return;
    // Doubling and halving together cancel, except for Quen cards, which halving never touches.
    for (CardControllerVesk* c : Cards(rowIndex))
        if (!c->Hero() && (!jeDablovaPecka || c->Quen())) c->SetPower(c->Power() * 2);
}

void VeskScoreManager::ApplyDablovaPecka(int rowIndex, bool jeDablovaPecka, bool jeLezak) {
    // When both apply, neither step touches a card without Quen, so 5 stays 5; really halving and
    // doubling would round it to 4. Halving alone rounds down, 5 to 2.
    if (!jeDablovaPecka || jeLezak) return;
    for (CardControllerVesk* c : Cards(rowIndex))
        if (!c->Hero() && !c->Demotivace() && !c->Quen()) c->SetPower(c->Power() / 2);
}

void VeskScoreManager::UpdateUI(int rowIndex) {
    for (CardControllerVesk* c : Cards(rowIndex)) c->UpdateCard();
}

std::int32_t VeskScoreManager::countPoints(int rowIndex, bool jeHrom) {
    std::int32_t total = 0;
    // A demotivated card may still show a power on screen, but it adds nothing to the row.
    for (CardControllerVesk* c : Cards(rowIndex))
        if (!c->Demotivace()) total += c->Power();
    return total + ApplyHrom(rowIndex, jeHrom);
}

std::int32_t VeskScoreManager::ApplyHrom(int rowIndex, bool jeHrom) {
    if (!jeHrom) return 0;
    // The bonus goes into the total only, not into the card's power: a card of base 4 raised to 12
    // counts as 16.
    std::int32_t bonus = 0;
    for (CardControllerVesk* c : Cards(rowIndex))
        if (!c->Hero() && !c->Demotivace()) bonus += c->BasePower();
    return bonus;
}
