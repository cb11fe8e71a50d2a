#include <gtest/gtest.h>

#include <string>

#include "board_variant/VeskBoardFixture.h"
#include "engine/Image.h"
#include "support/CardChecks.h"

namespace {

using F = VeskBoardFixture;
constexpr unsigned kEveryMarker = F::HERO | F::HAND | F::PIVO | F::PLUS | F::IMUNITA | F::QUEN;

using card_checks::RowCase;

class VeskFullRow : public ::testing::TestWithParam<RowCase> {};

// A row holds eleven cards at full size (beside its finger-sized effect badges), each showing its column;
// more shrink alike instead of covering it.
TEST_P(VeskFullRow, NoCardCoversAnotherCardsNumbersOrMarkers) {
    const RowCase c = GetParam();
    F f;
    engine::Object& row = *f.manager->rows[c.row];
    f.addCard(c.row, {.base = 6});
    f.app.frames(1);
    const int full = card_checks::FullSizeCount(row, row.child(0)->size().x);
    EXPECT_GE(full, 11) << "eleven cards fit at full size";
    for (int i = 1; i < full + c.beyond; ++i)
        f.addCard(c.row, {.base = 60 + i, .flags = i % 2 ? kEveryMarker & ~F::HERO : kEveryMarker});
    f.score->updateCardsPoints();
    f.app.frames(1);
    card_checks::ExpectFullRow(row, c);
}

INSTANTIATE_TEST_SUITE_P(Rows, VeskFullRow,
                         ::testing::Values(RowCase{"FullSizePlayer1", 0, 0}, RowCase{"FullSizePlayer2", 4, 0},
                                           RowCase{"OneMorePlayer1", 1, 1},
                                           RowCase{"WholeDeckPlayer2", 5, 18}),
                         card_checks::RowCaseName);

TEST(VeskRowScale, RowsThatFitAgainGoBackToFullSize) {
    F f;
    for (int i = 0; i < 20; ++i) f.addCard(2, {.base = 5});
    f.score->updateCardsPoints();
    f.app.frames(1);
    engine::Object& row = *f.manager->rows[2];
    while (row.childCount() > 3) row.child(0)->DestroyNow();
    f.app.frames(1);
    for (auto& card : row.children()) EXPECT_EQ(card->localScale().x, 1);
}

// The bar under a 6 or 9 shows at both ends of a card and on the totals; plain numbers carry none.
TEST(VeskTurnMarks, OnBothEndsAndOnTheTotals) {
    F f;
    CardControllerVesk& six = f.addCard(3, {.base = 6});
    CardControllerVesk& seven = f.addCard(0, {.base = 7});
    f.score->updateCardsPoints();
    for (engine::Text* label : {six.powerLeftText.get(), six.powerRightText.get(), f.score->rowsText[3].get(),
                                f.score->p2Sum.get()}) {
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text.get(), "6") << "the number stays plain";
        engine::Object* bar = card_checks::ShownBar(*label);
        ASSERT_TRUE(bar) << label->object().name();
        EXPECT_EQ(bar->image()->color.get(), label->color.get());
    }
    for (engine::Text* label : {seven.powerLeftText.get(), f.score->rowsText[0].get(), f.score->p1Sum.get()})
        EXPECT_FALSE(card_checks::Barred(*label)) << label->object().name();

    // A card whose strength moves off a 6 loses its bar; a demotivated card hides it with its strength.
    six.SetBasePower(8);
    f.score->updateCardsPoints();
    EXPECT_FALSE(card_checks::Barred(*six.powerLeftText));
    six.SetBasePower(9);
    six.SetDemotivace(true);
    f.score->updateCardsPoints();
    EXPECT_FALSE(card_checks::Barred(*six.powerRightText));
}

// Markers, strength and effect names are at least the smallest readable font, and no part of a card or an
// effect (the hero's plate included) sticks out of it.
TEST(VeskTemplates, ReadableAndNothingCutOff) {
    F f;
    CardControllerVesk& card = f.addCard(0, {.base = 6, .flags = kEveryMarker});
    f.score->updateCardsPoints();
    f.app.frames(1);
    card_checks::ExpectReadableAndWhole(card.object(), "card");
    for (VeskEffectKind kind : {VeskEffectKind::Frost, VeskEffectKind::Fog, VeskEffectKind::Rain,
                                VeskEffectKind::Lezak, VeskEffectKind::Rozbresk, VeskEffectKind::DablovaPecka,
                                VeskEffectKind::Hrom, VeskEffectKind::Yrden, VeskEffectKind::KrvavyMesic}) {
        NewObjectInfoVesk& effect = f.addEffect(1, kind);
        f.app.frames(1);
        card_checks::ExpectReadableAndWhole(effect.object(),
                                            "effect " + std::to_string(static_cast<int>(kind)));
        effect.object().DestroyNow();
    }
}

}  // namespace
