#include <gtest/gtest.h>

#include "VeskBoardActionsTestFixture.h"

// References that go stale under the board actions: the card the editor is open on, the card being dragged.
namespace {

using F = VeskBoardFixture;
using K = Konstanty;

// The card the editor is open on leaves the board under it: a scorch started by the other player's move, or
// the round ended from the menu bar. Closing applies the edit to nothing but the last played card; the
// duplicate still lays the edited record in the card's row; delete removes nothing more.
TEST(VeskBoardActionsStale, EditorOnACardThatLeftTheBoard) {
    using Labels = std::vector<std::string>;
    enum class Cause { Scorch, RoundEnded };
    struct Case {
        Cause cause;
        const char* control;
        size_t row0Cards;
        Labels labels;
        bool lastCardChanges;
    };
    const Labels scorched{"0", "0", "0", "2", "0", "0", "0", "2"};
    const Labels empty{"0", "0", "0", "0", "0", "0", "0", "0"};
    const Case cases[] = {
        {Cause::Scorch, "Zavrit", 0, scorched, true},
        {Cause::Scorch, "Duplikovat", 1, {"9", "0", "0", "2", "0", "0", "9", "2"}, true},
        {Cause::Scorch, "Smazat", 0, scorched, false},
        {Cause::RoundEnded, "Zavrit", 0, empty, true},
        {Cause::RoundEnded, "Duplikovat", 1, {"9", "0", "0", "0", "0", "0", "9", "0"}, true},
        {Cause::RoundEnded, "Smazat", 0, empty, false},
    };
    const K::CardVesk edited(7, 0, 2, false, false, false, false, false, false, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cause == Cause::Scorch ? "scorch, " : "round ended, ") + c.control);
        VeskActionsFixture f;
        f.addCard(0, {7, 2});
        f.addCard(3, {2});
        f.recount();
        f.app.frames(1);
        f.app.tap(f.path(*f.card(0, 0)));
        f.app.tap(VeskActionsFixture::Editor("Quen"));
        if (c.cause == Cause::Scorch)
            f.manager->ZahrajSpaleni();
        else
            f.manager->OnClickNewRound();  // what the menu bar's new-round button calls
        f.app.advance(0.11);
        ASSERT_EQ(f.cards(0), 0u);
        ASSERT_TRUE(f.editorOpen());
        EXPECT_EQ(f.manager->TmpCardControllerVesk(), nullptr);

        f.app.tap(VeskActionsFixture::Editor(c.control));
        f.app.advance(0.11);
        EXPECT_FALSE(f.editorOpen());
        ASSERT_EQ(f.cards(0), c.row0Cards);
        if (c.row0Cards == 1) {
            CardControllerVesk& copy = *f.card(0, 0);
            EXPECT_TRUE(copy.Card().CompareValues(edited)) << "the full edited record, boost included";
            EXPECT_EQ(copy.object().tag(), "Untagged");
            EXPECT_TRUE(copy.looks[0]->activeSelf());
        }
        EXPECT_EQ(f.labels(), c.labels);
        K::CardVesk lastCard(7, 0, 0, false, false, false, false, false, false, true);
        EXPECT_EQ(f.manager->LastPlayedCard().CompareValues(lastCard), c.lastCardChanges);
    }
}

TEST(VeskBoardActionsStale, CardRemovedInTheMiddleOfItsDrag) {
    VeskActionsFixture f;
    CardControllerVesk& dragged = f.addCard(1, {5});
    f.addCard(1, {3});
    f.recount();
    f.app.frames(1);
    engine::Vec2 start = dragged.object().worldBounds().Center();
    f.app.pointerDown(start);
    f.app.pointerMove({start.x + 20, start.y});
    ASSERT_TRUE(f.app.at(F::RowPath(4) + "/MoveArea").activeSelf());

    dragged.object().DestroyNow();  // a delayed action took it off the board
    f.manager->updateCardsPointsFromAnotherScript();
    EXPECT_FALSE(f.app.at(F::RowPath(4) + "/MoveArea").activeSelf()) << "no area stays up without a drag";
    engine::Vec2 row4 = f.app.at(F::RowPath(4)).worldBounds().Center();
    f.app.pointerMove(row4);
    f.app.pointerUp(row4);
    f.app.advance(0.11);
    EXPECT_EQ(f.cards(1), 1u);
    EXPECT_EQ(f.cards(4), 0u);
    EXPECT_EQ(f.rowLabel(1), "3");

    // The board still takes the next move.
    f.app.drag(f.path(*f.card(1, 0)), F::RowPath(4) + "/MoveArea");
    EXPECT_EQ(f.cards(4), 1u);
    EXPECT_EQ(f.rowLabel(4), "3");
}

}  // namespace
