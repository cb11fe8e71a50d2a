#include <gtest/gtest.h>

#include <string>

#include "board_classic/KardelBoardFixture.h"
#include "support/CardChecks.h"

namespace {

using F = KardelBoardFixture;
constexpr unsigned kEveryFlag = F::HERO | F::HAND | F::HORN | F::PLUS;

using card_checks::RowCase;

class KardelFullRow : public ::testing::TestWithParam<RowCase> {};

// A row holds eleven cards at full size, each showing its column (both strengths and the base strength);
// more shrink alike instead of covering it.
TEST_P(KardelFullRow, NoCardCoversAnotherCardsNumbersOrMarkers) {
    const RowCase c = GetParam();
    F f;
    engine::Object& row = *f.parts.rows[c.row].cards;
    f.addCard(c.row, {.base = 6});
    f.app.frames(1);
    const int full = card_checks::FullSizeCount(row, row.child(0)->size().x);
    EXPECT_GE(full, 11) << "eleven cards fit at full size";
    for (int i = 1; i < full + c.beyond; ++i)
        f.addCard(c.row, {.base = 60 + i, .flags = i % 2 ? kEveryFlag : 0});
    f.app.frames(1);
    // The flag icons beside the base strength repeat what the column shows (the markers, a hero's gold): the
    // next card may cover them.
    card_checks::ExpectFullRow(row, c, [](const engine::Object& part) {
        return part.parent() && part.parent()->parent() && part.parent()->parent()->name() == "Flags";
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, KardelFullRow,
                         ::testing::Values(RowCase{"FullSizePlayer1", 0, 0}, RowCase{"FullSizePlayer2", 4, 0},
                                           RowCase{"OneMorePlayer1", 2, 1},
                                           RowCase{"WholeDeckPlayer2", 5, 19}),
                         card_checks::RowCaseName);

// The bar shows under a 9 at both ends, under a base strength of 9 and on the totals.
TEST(KardelTurnMarks, OnBothEndsTheBaseAndTheTotals) {
    F f;
    CardController& nine = f.addCard(4, {.base = 9});
    CardController& five = f.addCard(1, {.base = 5});
    for (engine::Text* label : {nine.powerLeftText.get(), nine.powerRightText.get(), nine.powerText.get(),
                                f.parts.rows[4].total, f.parts.p2Sum}) {
        EXPECT_EQ(label->text.get(), "9");
        EXPECT_TRUE(card_checks::Barred(*label)) << label->object().name();
    }
    for (engine::Text* label : {five.powerLeftText.get(), five.powerText.get(), f.parts.p1Sum})
        EXPECT_FALSE(card_checks::Barred(*label)) << label->object().name();
}

// Strength, base strength, markers, flag icons and effect names at least the smallest readable font, and
// nothing of a card or an effect tile sticks out of it.
TEST(KardelTemplates, ReadableAndNothingCutOff) {
    F f;
    CardController& card = f.addCard(0, {.base = 16, .flags = kEveryFlag});
    f.app.frames(1);
    card_checks::ExpectReadableAndWhole(card.object(), "card");
    for (KardelEffectKind kind :
         {KardelEffectKind::Frost, KardelEffectKind::Fog, KardelEffectKind::Rain, KardelEffectKind::Horn}) {
        NewObjectInfo& effect = f.addEffect(2, kind);
        f.app.frames(1);
        card_checks::ExpectReadableAndWhole(effect.object(),
                                            "effect " + std::to_string(static_cast<int>(kind)));
        effect.object().DestroyNow();
    }
}

}  // namespace
