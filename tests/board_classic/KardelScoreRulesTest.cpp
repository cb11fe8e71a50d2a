/*
 * Checks card strengths, row labels and player totals of the classic board against results worked
 * out by hand. Each test builds its own board, lays effects and cards, and compares the numbers
 * once a recount has run. A table drives the checks of a single row; the other tests cover the
 * first recount, several rows together and a delayed recount.
 */
#include <gtest/gtest.h>

#include "KardelBoardFixture.h"

// The classic rules, row by row, through the real page: cards laid as a drop lays them, effects in the
// row's effect area, the recount that the last confirm ran.
namespace {

using F = KardelBoardFixture;

struct RowCase {
    const char* name;
    std::vector<F::CardSetup> cards;
    bool weather;
    bool horn;
    std::vector<int> strengths;
    int total;
};

// Weather applies first, then bond, plus and doubling: two bonded sixes beside a plus card and a
// horn give (6 × 2 + 1) × 2 = 26, and under weather alone 1 × 2 + 1 = 3. A plus or horn card gets
// nothing from its own flag. Bonds match on base strength, so a 5 stays out of a bond of fours
// even under weather. A hero keeps its strength and joins no bond, yet its plus and horn still
// reach the others: (10 + 1) × 2 = 22.
const RowCase kRows[] = {
    {"bond_plus_hero",
     {{6, F::HAND}, {6, F::HAND}, {4, F::PLUS}, {8, F::HERO}},
     false,
     false,
     {13, 13, 4, 8},
     38},
    {"bond_plus_hero_weather",
     {{6, F::HAND}, {6, F::HAND}, {4, F::PLUS}, {8, F::HERO}},
     true,
     false,
     {3, 3, 1, 8},
     15},
    {"bond_plus_hero_horn",
     {{6, F::HAND}, {6, F::HAND}, {4, F::PLUS}, {8, F::HERO}},
     false,
     true,
     {26, 26, 8, 8},
     68},
    {"two_horn_cards", {{5}, {3, F::HORN}, {4, F::HORN}}, false, false, {20, 6, 8}, 34},
    {"horn_card_and_horn", {{5}, {3, F::HORN}}, false, true, {20, 6}, 26},
    {"bond_of_three",
     {{4, F::HAND}, {4, F::HAND}, {4, F::HAND}, {5, F::HAND}},
     false,
     false,
     {12, 12, 12, 5},
     41},
    {"bond_of_three_weather",
     {{4, F::HAND}, {4, F::HAND}, {4, F::HAND}, {5, F::HAND}},
     true,
     false,
     {3, 3, 3, 1},
     10},
    {"bond_of_zeros", {{0, F::HAND}, {0, F::HAND}}, false, false, {0, 0}, 0},
    {"bond_of_zeros_weather", {{0, F::HAND}, {0, F::HAND}}, true, false, {1, 1}, 2},
    {"two_plus_cards", {{2, F::PLUS}, {3, F::PLUS}, {7}}, false, false, {3, 4, 9}, 16},
    {"hero_with_every_flag",
     {{10, F::HERO | F::HORN | F::PLUS | F::HAND}, {10, F::HAND}, {3}},
     false,
     false,
     {10, 22, 8},
     40},
    {"bond_plus_horn_card",
     {{4, F::HAND}, {4, F::HAND}, {2, F::PLUS}, {1, F::HORN}},
     false,
     false,
     {18, 18, 4, 2},
     42},
    {"bond_plus_horn_card_weather_horn",
     {{4, F::HAND}, {4, F::HAND}, {2, F::PLUS}, {1, F::HORN}},
     true,
     true,
     {12, 12, 4, 4},
     32},
    {"zero_keeps_zero_under_weather", {{0}, {9}}, true, false, {0, 1}, 1},
};

class KardelRowRules : public ::testing::TestWithParam<RowCase> {};

TEST_P(KardelRowRules, StrengthsAndTotals) {
    const RowCase& c = GetParam();
    // Player 2's second row, so the row labels, both totals and the other rows all take part.
    constexpr int kRow = 4;
    F f;
    // Effects go in before the cards, so the recount run by the last card's confirm already counts
    // them.
    if (c.weather) f.addEffect(kRow, KardelEffectKind::Fog);
    if (c.horn) f.addEffect(kRow, KardelEffectKind::Horn);
    for (const auto& card : c.cards) f.addCard(kRow, card);

    EXPECT_EQ(f.strengths(kRow), c.strengths);
    const std::string total = std::to_string(c.total);
    // Six row labels, then player 1's total and player 2's, so points that leak into another row
    // show too.
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"0", "0", "0", "0", total, "0", "0", total}));
    EXPECT_EQ(f.manager->player2.row2, c.total);
    EXPECT_EQ(f.manager->player2.sum, c.total);
    EXPECT_EQ(f.manager->player1.sum, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, KardelRowRules, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KardelScoreRules, FirstRecountShowsWhatTheBoardHoldsAtStart) {
    F f(false);
    // Laid before the page's first frame: the labels still read the design's zeros.
    for (auto [row, base] : {std::pair{0, 3}, std::pair{2, 4}, std::pair{5, 9}}) {
        // Instantiating the prefab directly bypasses the editor's confirm, which would otherwise
        // recount before the first frame.
        engine::Object& o = engine::Instantiate(f.manager->cardPrefab, *f.parts.rows[row].cards);
        o.GetComponent<CardController>()->basePower = base;
    }
    f.addEffect(2, KardelEffectKind::Horn);
    f.app.frames(1);
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"3", "0", "8", "0", "0", "9", "11", "9"}));
    EXPECT_EQ(f.card(0, 0)->powerLeftText->text, "3") << "the view was refreshed by the recount";
}

TEST(KardelScoreRules, EffectsStayInTheirRowAndTotalsAddUp) {
    F f;
    f.addEffect(0, KardelEffectKind::Frost);  // player 1's first row only: no mirror here
    f.addEffect(4, KardelEffectKind::Horn);
    f.addCard(0, {5});
    f.addCard(1, {2});
    f.addCard(2, {6, F::PLUS});
    f.addCard(2, {1});
    f.addCard(3, {5});
    f.addCard(4, {3});
    f.addCard(5, {7, F::HERO});
    // Frost cuts the 5 in row 0 to 1 but leaves the 5 in row 3. Row 2 gives 6 + (1 + 1) = 8, and
    // the horn turns 3 into 6.
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"1", "2", "8", "5", "6", "7", "11", "18"}));
    EXPECT_EQ(f.manager->player1.row1 + f.manager->player1.row2 + f.manager->player1.row3,
              f.manager->player1.sum);
}

TEST(KardelScoreRules, DelayedRecountSeesTheBoardAsItIsThen) {
    F f;
    CardController& first = f.addCard(1, {4});
    f.addCard(1, {6});
    // Destroying the card directly leaves the label at 4 + 6 = 10 until a requested recount runs.
    first.object().DestroyNow();
    f.manager->updateCardsPointsFromAnotherScript();
    f.manager->updateCardsPointsFromAnotherScript();  // several may be pending; each recounts
    f.app.advance(0.05);
    EXPECT_EQ(f.labels()[1], "10");
    // The clock now stands at 0.11 s, past the delay, and just the 6 is left to count.
    f.app.advance(0.06);
    EXPECT_EQ(f.labels()[1], "6");
    EXPECT_EQ(f.labels()[6], "6");
}

}  // namespace
