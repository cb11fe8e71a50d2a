#include <gtest/gtest.h>

#include "VeskBoardActionsTestFixture.h"

// References that go stale under the board actions: the card the editor is open on, the card being dragged.
namespace {

using F = VeskBoardFixture;
using K = Konstanty;

TEST(VeskBoardActionsStale, EditorOnACardThatAScorchRemoved) {
    struct Case {
        const char* control;
        bool lastCardChanges;
    };
    for (const auto& c : {Case{"Zavrit", true}, Case{"Duplikovat", true}, Case{"Smazat", false}}) {
        SCOPED_TRACE(c.control);
        VeskActionsFixture f;
        f.addCard(0, {7});
        f.addCard(3, {2});
        f.recount();
        f.app.frames(1);
        f.app.tap(f.path(*f.card(0, 0)));
        f.app.tap(VeskActionsFixture::Editor("Quen"));
        f.manager->ZahrajSpaleni();  // e.g. started by the other player's move while the editor is open
        ASSERT_EQ(f.cards(0), 0u);
        EXPECT_EQ(f.manager->TmpCardControllerVesk(), nullptr);

        f.app.tap(VeskActionsFixture::Editor(c.control));
        f.app.advance(0.11);
        EXPECT_FALSE(f.editorOpen());
        EXPECT_EQ(f.cards(0), 0u) << "nothing is laid for a card that has gone";
        EXPECT_EQ(f.cards(3), 1u);
        EXPECT_EQ(f.labels(), (std::vector<std::string>{"0", "0", "0", "2", "0", "0", "0", "2"}));
        K::CardVesk expected(7, 0, 0, false, false, false, false, false, false, true);
        EXPECT_EQ(f.manager->LastPlayedCard().CompareValues(expected), c.lastCardChanges);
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
