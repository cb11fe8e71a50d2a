/*
 * Checks the scoring rules on whole boards: cards and effects are laid into a row,
 * updateCardsPoints() recounts, and the strengths, row label, player sum and sum label are
 * compared with worked-out values. A table holds the rules, and one test runs it in each of the
 * six rows, where rows 0 to 2 count for player 1 and rows 3 to 5 for player 2. The other tests
 * cover the state after the first run, rows that must not affect each other, a score post that
 * cannot start, and row flags read without a recount.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "board_variant/VeskBoardFixture.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/live_score/BRAXO_API.h"

namespace {

using F = VeskBoardFixture;
using K = VeskEffectKind;

// The numbers pin the order of the rules as well as their size. In the case with beer and
// Rozbresk, a bonded 6 gets (6 + 6 + 1 + 1) * 2 = 28: its partner, the encourager and the daybreak
// are added first, and the beer doubles last.
struct RowCase {
    const char* what;
    // A setup gives base, boost and flags, and trailing parts may be left out. {2, 3, 0} starts at
    // 2 + 3 = 5 and ends at 4 beside a demotivated card.
    std::vector<F::CardSetup> cards;
    // Repeated effects add up: two Yrdens turn a 3 into 1, and a 1 stops at 0.
    std::vector<K> effects;
    // Halving rounds down and comes after demotivation: a 7 beside a demotivated card becomes (7 -
    // 1) / 2 = 3. Bond adds what the receiving card itself is worth after weather, so under Frost
    // a plain 4 with two partners gets 1 + 1 + 1 = 3, while an immune one gets 4 + 4 + 4 = 12.
    std::vector<int> strengths;
    // Not always the sum of the strengths. A demotivated card has a strength but is not counted,
    // so {4, 2} can total 4. Hrom adds to the total only: 3 + 5 + 4 counted, plus the bases 4 and
    // 2 without the hero's or the demotivated card's, makes 18.
    int total;
};

// Each case is one row of the board; expected strengths in card order and the row's total.
const std::vector<RowCase> kRowCases = {
    {"encouraging card raises itself too",
     {{6, 0, F::HAND}, {6, 0, F::HAND}, {4, 0, F::PLUS}, {8, 0, F::HERO}},
     {},
     {13, 13, 5, 8},
     39},
    {"weather acts before bond and encouragement",
     {{6, 0, F::HAND}, {6, 0, F::HAND}, {4, 0, F::PLUS}, {8, 0, F::HERO}},
     {K::Frost},
     {3, 3, 2, 8},
     16},
    {"beer doubles its row", {{5}, {3, 0, F::PIVO}, {4}}, {}, {10, 6, 8}, 24},
    {"blood moon suspends beer", {{5}, {3, 0, F::PIVO}, {4}}, {K::KrvavyMesic}, {5, 3, 4}, 12},
    {"demotivated beer does not double", {{5}, {3, 0, F::PIVO | F::DEMOTIVACE}}, {}, {4, 2}, 4},
    {"doubling with halving doubles only Quen",
     {{6}, {5, 0, F::QUEN}, {7}},
     {K::Lezak, K::DablovaPecka},
     {6, 10, 7},
     23},
    {"halving spares Quen", {{7}, {5, 0, F::QUEN}, {3}}, {K::DablovaPecka}, {3, 5, 1}, 9},
    {"demotivation lowers all but Quen, counts nothing",
     {{4}, {1}, {3, 0, F::DEMOTIVACE}, {6, 0, F::QUEN}},
     {},
     {3, 0, 2, 6},
     9},
    {"two Yrdens, never below zero", {{3}, {1}, {5, 0, F::HERO}}, {K::Yrden, K::Yrden}, {1, 0, 5}, 6},
    {"two daybreaks", {{2}, {5, 0, F::HERO}}, {K::Rozbresk, K::Rozbresk}, {4, 5}, 9},
    {"thunder adds the counted bases",
     {{4}, {5, 0, F::HERO}, {3, 0, F::DEMOTIVACE}, {2, 3, 0}},
     {K::Hrom},
     {3, 5, 2, 4},
     18},
    {"immunity and Quen under weather", {{5, 0, F::IMUNITA}, {5, 0, F::QUEN}, {5}}, {K::Fog}, {5, 5, 1}, 11},
    {"blood moon lifts immunity, not Quen",
     {{5, 0, F::IMUNITA}, {5, 0, F::QUEN}, {5}},
     {K::Rain, K::KrvavyMesic},
     {1, 5, 1},
     7},
    {"bond under weather, protected partners gain the base",
     {{4, 0, F::HAND}, {4, 0, F::HAND | F::IMUNITA}, {4, 0, F::HAND | F::QUEN}},
     {K::Frost},
     {3, 12, 12},
     27},
    {"weather wipes out boosts", {{1, 1}, {1}, {0, 1}, {3, 2}}, {K::Frost}, {1, 1, 1, 1}, 4},
    {"hero encourages under blood moon",
     {{3, 0, F::PLUS}, {4, 0, F::HERO | F::PLUS}, {2}},
     {K::KrvavyMesic},
     {4, 4, 3},
     11},
    {"two encouragers without blood moon",
     {{3, 0, F::PLUS}, {4, 0, F::HERO | F::PLUS}, {2}},
     {},
     {5, 4, 4},
     13},
    {"doubling comes after every gain",
     {{6, 0, F::HAND}, {6, 0, F::HAND}, {2, 0, F::PLUS}, {5, 0, F::PIVO}},
     {K::Rozbresk},
     {28, 28, 8, 14},
     78},
    // Two rules the examples above leave open.
    {"weather leaves a zero at zero", {{0}, {4}}, {K::Frost}, {0, 1}, 1},
    {"halving skips a demotivated card", {{7}, {5, 0, F::DEMOTIVACE}}, {K::DablovaPecka}, {3, 4}, 3},
    {"demotivated card gives no encouragement", {{3, 0, F::PLUS | F::DEMOTIVACE}, {4}}, {}, {2, 3}, 3},
    {"demotivated card gives no bond but takes one",
     {{4, 0, F::HAND | F::DEMOTIVACE}, {4, 0, F::HAND}},
     {},
     {7, 3},
     3},
    {"no bond at base zero", {{0, 0, F::HAND}, {0, 0, F::HAND}}, {}, {0, 0}, 0},
};

TEST(VeskScoreRules, EveryRowCaseInEveryRow) {
    F board;
    for (int row = 0; row < 6; ++row) {
        for (const RowCase& c : kRowCases) {
            SCOPED_TRACE(std::string(c.what) + ", row " + std::to_string(row));
            // One board serves every case, so leftovers from the case before would enter this
            // total and break the "0" expected for the other player.
            board.clearBoard();
            for (auto& card : c.cards) board.addCard(row, card);
            for (K e : c.effects) board.addEffect(row, e);
            board.score->updateCardsPoints();

            EXPECT_EQ(board.strengths(row), c.strengths);
            EXPECT_EQ(board.rowLabel(row), std::to_string(c.total));
            EXPECT_EQ((row < 3 ? board.score->player1 : board.score->player2).sum, c.total);
            EXPECT_EQ(board.sumLabel(row < 3 ? 1 : 2), std::to_string(c.total));
            EXPECT_EQ(board.sumLabel(row < 3 ? 2 : 1), "0");
            // The cards show what the engine computed.
            for (auto& card : board.manager->rows[row]->children()) {
                auto* controller = card->GetComponent<CardControllerVesk>();
                // What a demotivated card shows is left open here; only the texts of the others
                // are tied to Power().
                if (controller->Demotivace()) continue;
                EXPECT_EQ(controller->powerLeftText->text, std::to_string(controller->Power()));
            }
        }
    }
}

TEST(VeskScoreRules, EmptyBoardShowsZerosAfterTheFirstRun) {
    F board;
    // The first run took the board from the manager and recounted once.
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(board.score->rows[r], board.manager->rows[r]);
        EXPECT_EQ(board.score->effects[r], board.manager->effects[r]);
        EXPECT_EQ(board.rowLabel(r), "0");
    }
    EXPECT_EQ(board.sumLabel(1), "0");
    EXPECT_EQ(board.sumLabel(2), "0");
    EXPECT_EQ(board.score->player1.sum, 0);
    EXPECT_EQ(board.score->player2.sum, 0);
}

TEST(VeskScoreRules, RowsStayApartAndPlayerTotalsAddTheirRows) {
    F board;
    const std::vector<F::CardSetup> cards = {{5}, {3, 2}, {4, 0, F::HAND}, {4, 0, F::HAND}, {7, 0, F::HERO}};
    for (int r = 0; r < 6; ++r)
        for (auto& c : cards) board.addCard(r, c);
    board.addEffect(0, K::Frost);  // only row 0; its mirror in row 3 is a separate object that is not there
    board.addEffect(1, K::Lezak);
    board.addEffect(5, K::Yrden);
    board.score->updateCardsPoints();

    // Each row holds the same cards, so a difference comes from its effect alone. Row 3 has none:
    // 5, 3 + 2, 4 + 4, 4 + 4 and the hero's 7 make 33. Frost in row 0 leaves 1, 1, 1 + 1, 1 + 1
    // and 7, which is 13.
    EXPECT_EQ(board.strengths(0), (std::vector<int>{1, 1, 2, 2, 7}));
    EXPECT_EQ(board.strengths(3), (std::vector<int>{5, 5, 8, 8, 7}));
    EXPECT_EQ(board.strengths(1), (std::vector<int>{10, 10, 16, 16, 7}));
    EXPECT_EQ(board.strengths(5), (std::vector<int>{4, 4, 7, 7, 7}));
    for (int player = 1; player <= 2; ++player) {
        int sum = 0;
        // Player 1 takes rows 0 to 2 and player 2 rows 3 to 5.
        for (int r = (player - 1) * 3; r < player * 3; ++r) sum += std::stoi(board.rowLabel(r));
        EXPECT_EQ(board.sumLabel(player), std::to_string(sum));
    }
    EXPECT_EQ(board.score->player1.sum,
              board.score->player1.row1 + board.score->player1.row2 + board.score->player1.row3);
    EXPECT_EQ(board.rowLabel(0), "13");
    EXPECT_EQ(board.rowLabel(3), "33");
}

TEST(VeskScoreRules, APostThatCannotStartIsLoggedAndTheRecountStands) {
    // No client at all, and a real client whose service address cannot even be parsed.
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "no client" : "malformed address");
        F board;
        if (missing)
            board.score->braxo_api = nullptr;
        else
            board.score->braxo_api->endpoint = "::not a url::";
        // Counts over the whole log, so the result grows with each failed post: 1 after the first
        // recount, 2 after the second.
        auto failures = [&board] {
            size_t n = 0;
            for (auto& line : board.app.platform.log)
                n += line.level == engine::LogLevel::Error &&
                     line.message.starts_with("Score post failed to start: ");
            return n;
        };
        board.addCard(2, {9});
        board.score->updateCardsPoints();
        EXPECT_EQ(board.rowLabel(2), "9");
        EXPECT_EQ(board.sumLabel(1), "9");
        EXPECT_EQ(failures(), 1u);
        // The exact reason is checked only for the null client; for the malformed address the
        // common prefix is enough.
        if (missing) {
            EXPECT_TRUE(board.app.logged("Score post failed to start: no live-score client is set"));
        }

        // Nothing is left half done: the next recount counts, shows and fails to post the same way.
        board.addCard(2, {1});
        board.score->updateCardsPoints();
        EXPECT_EQ(board.sumLabel(1), "10");
        EXPECT_EQ(board.score->player1.sum, 10);
        EXPECT_EQ(failures(), 2u);
    }
}

}  // namespace

TEST(VeskScoreRules, RowFlagsAskedTwiceSeeTheRowAsItIsNow) {
    // Between two questions a card may leave its row; the second answer must not come from the first.
    F board;
    CardControllerVesk& beer = board.addCard(2, {4, 0, F::PIVO});
    // No recount runs before either question, so the flag has to come from the cards in the row at
    // that moment.
    EXPECT_TRUE(std::get<1>(board.score->GetRowEffects(2))) << "row doubling from the beer card";
    beer.object().DestroyNow();
    EXPECT_FALSE(std::get<1>(board.score->GetRowEffects(2)));
}
