/*
 * Checks which cards the two scorch items remove, one acting on the whole board and the other on a
 * single row. Each case builds a board, drops the item and compares the remaining base strengths
 * straight away, while the labels must keep their old values until the delayed recount. The
 * expected labels are computed from the cards that should be left.
 */
#include <gtest/gtest.h>

#include "VeskBoardActionsTestFixture.h"

namespace {

using F = VeskBoardFixture;

struct Laid {
    int row;
    F::CardSetup card;
};

// Bases of the cards left in each row.
std::vector<std::vector<int>> Board(VeskActionsFixture& f) {
    std::vector<std::vector<int>> out(6);
    for (int r = 0; r < 6; ++r)
        for (auto& c : f.manager->rows[r]->children())
            out[r].push_back(c->GetComponent<CardControllerVesk>()->BasePower());
    return out;
}

struct ScorchCase {
    const char* name;
    std::vector<Laid> board;
    int scorchedRow;  // -1: the whole board
    std::vector<std::vector<int>> left;
};

// In the first case the hero's 9 and the Quen card's 8 don't count, so the strongest eligible
// strength is 8 and both other 8s go, one on each side.
const ScorchCase kCases[] = {
    {"ties on both sides go together; hero, Quen and weaker stay",
     {{0, {8}}, {1, {9, 0, F::HERO}}, {4, {8, 0, F::QUEN}}, {5, {8}}, {3, {7}}},
     -1,
     {{}, {9}, {}, {7}, {8}, {}}},
    {"Imunita gives no protection", {{0, {6, 0, F::IMUNITA}}, {2, {5}}}, -1, {{}, {}, {5}, {}, {}, {}}},
    {"strength 0 only: every unprotected 0 goes",
     {{0, {0}}, {1, {0, 0, F::DEMOTIVACE}}, {3, {0, 0, F::QUEN}}, {4, {0}}, {5, {5, 0, F::HERO}}},
     -1,
     {{}, {0}, {}, {0}, {}, {5}}},
    {"nothing eligible: nothing goes",
     {{0, {7, 0, F::HERO}}, {3, {4, 0, F::QUEN}}},
     -1,
     {{7}, {}, {}, {4}, {}, {}}},
    {"row scorch: both strongest of the row, no threshold",
     {{2, {3}}, {2, {3}}, {2, {1}}, {0, {9}}},
     2,
     {{9}, {}, {1}, {}, {}, {}}},
    {"row scorch of zeros", {{4, {0}}, {4, {0}}, {4, {2, 0, F::HERO}}}, 4, {{}, {}, {}, {}, {2}, {}}},
    {"row scorch of an empty row", {{1, {5}}}, 3, {{}, {5}, {}, {}, {}, {}}},
};

TEST(VeskBoardActionsScorch, RemovesTheStrongestEligibleCardsAndRecountsLater) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        VeskActionsFixture f;
        for (const auto& laid : c.board) f.addCard(laid.row, laid.card);
        f.recount();
        const auto shownBefore = f.labels();

        if (c.scorchedRow < 0)
            f.drop("Sezehnuti", 0);
        else
            f.drop("SezehnutiRady", c.scorchedRow);
        EXPECT_EQ(Board(f), c.left);
        EXPECT_EQ(f.labels(), shownBefore) << "the totals follow only after the delay";

        f.app.advance(0.11);
        // The delayed recount sees the board without the removed cards.
        std::vector<std::string> expected;
        int sums[2] = {0, 0};
        for (int r = 0; r < 6; ++r) {
            int total = 0;
            for (int i = 0; i < static_cast<int>(c.left[r].size()); ++i)
                if (!f.card(r, i)->Demotivace()) total += c.left[r][i];
            expected.push_back(std::to_string(total));
            // Rows 0 to 2 go to the first sum, rows 3 to 5 to the second. The first case ends with
            // sums of 9 and 7 + 8 = 15.
            sums[r / 3] += total;
        }
        expected.push_back(std::to_string(sums[0]));
        expected.push_back(std::to_string(sums[1]));
        EXPECT_EQ(f.labels(), expected);
    }
}

}  // namespace
