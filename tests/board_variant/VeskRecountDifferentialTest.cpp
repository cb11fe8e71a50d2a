// The recount against a plain model of the rules, on random boards: the rules written out the long way,
// every card against every other card, one weakening at a time, so that a shortcut in the engine that
// changes any result shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board_variant/VeskBoardFixture.h"
#include "board_variant/VeskScoreManager.h"

namespace {

using F = VeskBoardFixture;
using K = VeskEffectKind;

// A row as the model sees it. ModelRecount writes the strengths into these same cards, so
// afterwards the row holds the expected result. Effects may repeat, which matters only to those
// that are counted.
struct ModelRow {
    std::vector<Konstanty::CardVesk> cards;
    std::vector<K> effects;
};

// Compares what VeskEffectType makes of both kinds, not the kinds themselves, so kinds that map to
// one type match each other. A second effect of the type changes nothing here; Count is for those
// that add up.
bool Has(const ModelRow& row, K kind) {
    for (K e : row.effects)
        if (VeskEffectType(e) == VeskEffectType(kind)) return true;
    return false;
}

int Count(const ModelRow& row, K kind) {
    int n = 0;
    for (K e : row.effects) n += VeskEffectType(e) == VeskEffectType(kind);
    return n;
}

// Sets every card's strength and returns the row's total.
int ModelRecount(ModelRow& row) {
    // The order of the steps below is part of the rules. Additions come before subtractions, which
    // stop at 0: a card of 0 with +1 and -1 ends at 0, but would end at 1 the other way round.
    // Doubling and halving come after both.
    auto& cards = row.cards;
    const bool weather = Has(row, K::Frost);
    const bool bloodMoon = Has(row, K::KrvavyMesic);
    const bool halving = Has(row, K::DablovaPecka);
    // A Lezak effect doubles even under KrvavyMesic, while a Pivo card does so only without it and
    // only if it has no Demotivace.
    bool doubling = Has(row, K::Lezak);
    for (auto& c : cards)
        if (!bloodMoon && c.Pivo() && !c.Demotivace()) doubling = true;

    for (auto& c : cards) c.SetSila(c.ZakladniSila() + c.Zesileni());
    // Weather brings strengths of 2 and more down to 1, the card's Zesileni included: 5 + 2
    // becomes 1. A 0 stays 0. KrvavyMesic takes away the protection of Imunita but not that of
    // Stit or Quen.
    if (weather)
        for (auto& c : cards)
            if (!c.Stit() && !(c.Imunita() && !bloodMoon) && !c.Demotivace() && c.Sila() >= 2 && !c.Quen())
                c.SetSila(1);
    // Each bonded card adds to every other one of equal base. Three cards of base 4 end at 4 + 4 +
    // 4 = 12 each, or at 1 + 1 + 1 = 3 under weather. A card with Demotivace gives nothing but
    // still receives.
    if (!bloodMoon)
        for (size_t a = 0; a < cards.size(); ++a) {
            const auto& A = cards[a];
            if (!A.PevnePouto() || A.Stit() || A.Demotivace() || A.ZakladniSila() < 1) continue;
            for (size_t b = 0; b < cards.size(); ++b) {
                auto& B = cards[b];
                if (b == a || !B.PevnePouto() || B.Stit() || B.ZakladniSila() != A.ZakladniSila()) continue;
                // Imunita needs no check for KrvavyMesic here, as the whole step is skipped under
                // it.
                B.SetSila(B.Sila() + (weather && !B.Quen() && !B.Imunita() ? 1 : B.ZakladniSila()));
            }
        }
    // The giver strengthens itself too, unless it has Stit. Under KrvavyMesic only givers with
    // Stit still work.
    for (const auto& A : cards)
        if (A.Povzbuzeni() && !A.Demotivace() && (!bloodMoon || A.Stit()))
            for (auto& c : cards)
                if (!c.Stit()) c.SetSila(c.Sila() + 1);
    for (int i = 0; i < Count(row, K::Rozbresk); ++i)
        for (auto& c : cards)
            if (!c.Stit()) c.SetSila(c.Sila() + 1);
    // Each card with Demotivace takes 1 from the row, itself included.
    for (const auto& A : cards)
        if (A.Demotivace())
            for (auto& c : cards)
                if (!c.Stit() && !c.Quen() && c.Sila() >= 1) c.SetSila(c.Sila() - 1);
    for (int i = 0; i < Count(row, K::Yrden); ++i)
        for (auto& c : cards)
            if (!c.Stit() && !c.Quen() && c.Sila() >= 1) c.SetSila(c.Sila() - 1);
    // With both doubling and halving in the row the two cancel out, except that a card with Quen
    // is still doubled.
    if (doubling)
        for (auto& c : cards)
            if (!c.Stit() && (!halving || c.Quen())) c.SetSila(c.Sila() * 2);
    // Integer division rounds down: 7 becomes 3.
    if (halving && !doubling)
        for (auto& c : cards)
            if (!c.Stit() && !c.Demotivace() && !c.Quen()) c.SetSila(c.Sila() / 2);

    int total = 0;
    for (const auto& c : cards)
        if (!c.Demotivace()) total += c.Sila();
    // Several Hrom count once. The bases go into the row's total only, so no card's strength shows
    // them: unshielded cards of 5 and 3 with no other effect give 8 + 8 = 16.
    if (Has(row, K::Hrom))
        for (const auto& c : cards)
            if (!c.Stit() && !c.Demotivace()) total += c.ZakladniSila();
    return total;
}

engine::Color ModelColor(const Konstanty::CardVesk& c) {
    if (c.Stit()) return {1, 1, 1, 1};
    // The comparison is with the bare base, so Zesileni alone is enough for green.
    if (c.Sila() > c.ZakladniSila()) return Konstanty::SELECTED_GREEN.ToColor();
    if (c.Sila() < c.ZakladniSila()) return Konstanty::RED.ToColor();
    return Konstanty::BLACK.ToColor();
}

// Short rows of small bases most of the time, so that equal bases, bond groups and every effect meet
// often; now and then a long row, of few bases (large bond groups) or of many (many groups).
ModelRow RandomRow(std::mt19937& rng, bool longRow) {
    auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
    // The bound is included: upTo(2) gives 0, 1 or 2. A short row can therefore be empty.
    auto upTo = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n + 1)); };
    ModelRow row;
    const int length = longRow ? 100 + upTo(900) : upTo(9);
    const int maxBase = chance(20) ? 3000 : 1 + upTo(7);
    const int flagPercent = 5 + upTo(40);
    for (int i = 0; i < length; ++i)
        row.cards.emplace_back(upTo(maxBase), 0, chance(30) ? upTo(3) : 0, chance(flagPercent / 2),
                               chance(flagPercent * 2), chance(flagPercent / 3), chance(flagPercent),
                               chance(flagPercent), chance(flagPercent / 2), chance(flagPercent));
    const K weathers[] = {K::Frost, K::Fog, K::Rain};
    if (chance(30)) row.effects.push_back(weathers[upTo(2)]);
    if (chance(20)) row.effects.push_back(K::Lezak);
    if (chance(15)) row.effects.push_back(K::KrvavyMesic);
    // One to three copies of each, to tell effects that add up (Rozbresk, Yrden) from those that
    // count once (DablovaPecka, Hrom).
    for (K repeated : {K::Rozbresk, K::DablovaPecka, K::Hrom, K::Yrden})
        if (chance(25)) row.effects.insert(row.effects.end(), 1 + upTo(2), repeated);
    std::shuffle(row.effects.begin(), row.effects.end(), rng);
    return row;
}

// Lays the rows with as few new objects as it can (making them is what would take the time): surplus cards
// and effects wait on a hidden shelf, and an effect object takes the kind it is to have.
struct Layer {
    F& board;
    engine::Object& spareCards = board.page->CreateChild("SpareCards");
    engine::Object& spareEffects = board.page->CreateChild("SpareEffects");

    explicit Layer(F& b) : board(b) {
        spareCards.SetActive(false);
        spareEffects.SetActive(false);
    }

    // Takes surplus children from the end, or adds from the shelf and calls `make` only when the
    // shelf is empty. Old contents stay in the moved objects, so the caller must overwrite every
    // child afterwards.
    static void Resize(engine::Object& area, size_t count, engine::Object& spare,
                       const std::function<engine::Object&()>& make) {
        while (area.childCount() > count) area.child(area.childCount() - 1)->SetParent(spare);
        while (area.childCount() < count)
            if (spare.childCount())
                spare.child(spare.childCount() - 1)->SetParent(area);
            else
                make().SetParent(area);
    }

    void Lay(int r, const ModelRow& row) {
        engine::Object& cards = *board.manager->rows[r];
        Resize(cards, row.cards.size(), spareCards,
               [&]() -> engine::Object& { return board.addCard(r, {}).object(); });
        for (size_t i = 0; i < row.cards.size(); ++i)
            cards.child(i)->GetComponent<CardControllerVesk>()->SetCard(row.cards[i]);
        engine::Object& effects = *board.manager->effects[r];
        // The kind passed here does not matter, since the loop below sets the type of every effect
        // in the row.
        Resize(effects, row.effects.size(), spareEffects,
               [&]() -> engine::Object& { return board.addEffect(r, K::Frost).object(); });
        for (size_t i = 0; i < row.effects.size(); ++i)
            effects.child(i)->GetComponent<NewObjectInfoVesk>()->type = VeskEffectType(row.effects[i]);
    }
};

TEST(VeskRecount, MatchesThePlainRulesOnRandomBoards) {
    F board;
    Layer layer(board);
    // The fixed seed lets a failing board be found again by its number.
    std::mt19937 rng(20261223);
    const int kBoards = 3000;
    // Stops after the first board that differs, as later ones would only bury its message.
    for (int n = 0; n < kBoards && !testing::Test::HasFailure(); ++n) {
        SCOPED_TRACE("board " + std::to_string(n));
        // Boards 7, 57, 107 and so on get one long row, 60 boards in all; -1 matches no row.
        const int longRow = n % 50 == 7 ? static_cast<int>(rng() % 6) : -1;
        ModelRow rows[6];
        int totals[6];
        for (int r = 0; r < 6; ++r) {
            rows[r] = RandomRow(rng, r == longRow);
            // Must come before ModelRecount, which writes the expected strengths into the same
            // cards. The other way round the engine would be handed the answers.
            layer.Lay(r, rows[r]);
            totals[r] = ModelRecount(rows[r]);
        }
        board.score->recountBoard();

        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            EXPECT_EQ(board.rowLabel(r), std::to_string(totals[r]));
            for (size_t i = 0; i < rows[r].cards.size(); ++i) {
                const Konstanty::CardVesk& want = rows[r].cards[i];
                auto& card = *board.manager->rows[r]->child(i)->GetComponent<CardControllerVesk>();
                ASSERT_EQ(card.Power(), want.Sila()) << "card " << i;
                // The strength of a card with Demotivace is checked above, but its labels are not
                // compared.
                if (want.Demotivace()) continue;
                for (engine::Text* label : {card.powerLeftText.get(), card.powerRightText.get()}) {
                    ASSERT_EQ(label->text, std::to_string(want.Sila())) << "card " << i;
                    ASSERT_EQ(label->color, ModelColor(want)) << "card " << i;
                }
            }
        }
        // Rows 0 to 2 are player 1's and rows 3 to 5 player 2's.
        EXPECT_EQ(board.score->player1.sum, totals[0] + totals[1] + totals[2]);
        EXPECT_EQ(board.score->player2.sum, totals[3] + totals[4] + totals[5]);
        EXPECT_EQ(board.sumLabel(1), std::to_string(board.score->player1.sum));
        EXPECT_EQ(board.sumLabel(2), std::to_string(board.score->player2.sum));
    }
}

}  // namespace
