/*
 * Follows cards through their life on the board: laid from the tray, edited, closed, duplicated,
 * deleted and dragged between rows. The editor works on its own copy of the card, and closing or
 * duplicating writes the result to the board, recounts the labels and records the card as the last
 * played one with its boost removed. Rows 0 to 2 belong to player 1 and rows 3 to 5 to player 2,
 * which decides a card's look and the editor's turn. Deleting recounts only after a short delay,
 * so that test has to advance time.
 */
#include <gtest/gtest.h>

#include "VeskBoardActionsTestFixture.h"
#include "engine/Slider.h"

namespace {

using F = VeskBoardFixture;
using K = Konstanty;

// Drags one of the editor's sliders by `steps` from its middle and releases it.
void Slide(VeskActionsFixture& f, const char* slider, int steps) {
    engine::Object& s = f.app.at(VeskActionsFixture::Editor(slider));
    engine::Rect r = s.localRect();
    // The slider runs from 0 to 24 with its middle at 12, so 6 steps up lands at 18/24, three
    // quarters of the width. The world transform keeps this right when the editor is turned for
    // player 2. Steps beyond 12 either way would leave the slider.
    auto at = [&](float v) { return s.worldTransform().Apply({r.x + v / 24.0f * r.w, r.y + r.h / 2}); };
    f.app.pointerDown(at(12));
    f.app.pointerMove(at(static_cast<float>(12 + steps)));
    f.app.pointerUp(at(static_cast<float>(12 + steps)));
}

// Works for look 0 or 1 only, as 1 - look picks the other one. Both are checked because a card
// with both looks active would be wrong too.
bool ShowsLook(CardControllerVesk& c, int look) {
    return c.looks[look]->activeSelf() && !c.looks[1 - look]->activeSelf();
}

TEST(VeskBoardActionsCard, NewCardOpensTheEditorTurnedToItsOwner) {
    struct Case {
        int row;
        int look;
        float turn;
    };
    for (const auto& c : {Case{5, 1, 180}, Case{3, 1, 180}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.row);
        VeskActionsFixture f;
        // This card is added without a recount. The later label of 2 can therefore only come from
        // the drop, since the new card itself is worth 0.
        f.addCard(c.row, {2});
        f.drop("NovaKarta", c.row);
        ASSERT_EQ(f.cards(c.row), 2u);
        CardControllerVesk& laid = *f.card(c.row, 1);
        EXPECT_TRUE(ShowsLook(laid, c.look));
        EXPECT_EQ(laid.object().tag(), "Untagged");
        EXPECT_TRUE(laid.Card().CompareValues(K::CardVesk{}));
        EXPECT_EQ(f.rowLabel(c.row), "2") << "recounted with the new card";
        EXPECT_EQ(f.manager->TmpCardControllerVesk(), &laid);
        EXPECT_EQ(f.manager->Row(), c.row);
        EXPECT_TRUE(f.editorOpen());
        // Adding 360 before fmod makes a turn of -180 compare equal to 180.
        EXPECT_NEAR(std::fmod(f.manager->cardEditPanel->worldRotationZ() + 360.0f, 360.0f), c.turn, 0.01);
        EXPECT_FALSE(f.app.at(F::RowPath(c.row) + "/DropArea").activeSelf());
    }
}

TEST(VeskBoardActionsCard, ClosingAppliesTheEditAndTheLastCardLosesItsBoost) {
    VeskActionsFixture f;
    f.drop("NovaKarta", 5);
    Slide(f, "SilaSlider", 6);
    Slide(f, "ZesileniSlider", 2);
    // Switched on here and off again below, so the flag must be clear in the closed card. In
    // between, the row label shows that neither the slides nor the toggle have reached the board.
    f.app.tap(VeskActionsFixture::Editor("Demotivace"));
    EXPECT_EQ(f.rowLabel(5), "0") << "the board waits for the editor to close";
    f.app.tap(VeskActionsFixture::Editor("Demotivace"));
    f.app.tap(VeskActionsFixture::Editor("Quen"));
    f.app.tap(VeskActionsFixture::Editor("Zavrit"));

    EXPECT_FALSE(f.editorOpen());
    CardControllerVesk& edited = *f.card(5, 0);
    EXPECT_EQ(edited.BasePower(), 6);
    EXPECT_EQ(edited.Zesileni(), 2);
    EXPECT_TRUE(edited.Quen());
    // Base 6 plus boost 2. Row 5 belongs to player 2, so that player's sum is 8 as well.
    EXPECT_EQ(f.rowLabel(5), "8");
    EXPECT_EQ(f.sumLabel(2), "8");
    EXPECT_TRUE(f.manager->LastPlayedCard().CompareValues(
        K::CardVesk(6, 0, 0, false, false, false, false, false, false, true)));
    // The last card's face shows the base strength and its markers.
    EXPECT_EQ(
        f.app.at(VeskActionsFixture::TrayItem("PosledniKarta/Power")).GetComponent<engine::Text>()->text,
        "6");
    EXPECT_TRUE(f.manager->lastPlayedCardQuen->activeSelf());
    EXPECT_FALSE(f.manager->lastPlayedCardHand->activeSelf());

    // The copy goes to player 1's side although the original was laid for player 2, so its look
    // must follow the new row. Without the boost the row counts 6, not 8.
    f.drop("PosledniKarta", 1);
    ASSERT_EQ(f.cards(1), 1u);
    CardControllerVesk& copy = *f.card(1, 0);
    EXPECT_EQ(copy.BasePower(), 6);
    EXPECT_EQ(copy.Zesileni(), 0);
    EXPECT_TRUE(ShowsLook(copy, 0));
    EXPECT_FALSE(f.editorOpen()) << "a copy of the last card is not opened";
    EXPECT_EQ(f.rowLabel(1), "6");
}

TEST(VeskBoardActionsCard, LastCardPanelShowsHeroAndDemotivation) {
    struct Case {
        K::CardVesk card;
        bool powerShown, hero, demotivace;
        engine::Color colour;
    };
    const Case cases[] = {
        {K::CardVesk(9, 0, 0, true, false, false, false, false, false, false),
         true,
         true,
         false,
         {1, 1, 1, 1}},
        {K::CardVesk(3, 0, 0, false, true, false, false, false, true, false),
         false,
         false,
         true,
         {1, 1, 1, 1}},
        {K::CardVesk(4, 0, 0, false, true, false, false, false, false, false),
         true,
         false,
         false,
         {0, 0, 0, 1}},
    };
    VeskActionsFixture f;
    f.addCard(0, {1});
    for (const auto& c : cases) {
        // Opens the editor with the values of the case instead of those of the card on the board.
        // Closing it then makes them the last played card.
        f.manager->OpenEdit(f.card(0, 0), c.card, 0);
        f.app.frames(1);
        f.app.tap(VeskActionsFixture::Editor("Zavrit"));
        SCOPED_TRACE(c.card.ZakladniSila());
        auto* power = f.manager->lastPlayedCardPower.get();
        EXPECT_EQ(power->object().activeSelf(), c.powerShown);
        // With Demotivace the number is hidden, so its colour is left unchecked and the one given
        // in that case has no effect.
        if (c.powerShown) {
            EXPECT_EQ(power->color, c.colour);
        }
        EXPECT_EQ(f.manager->lastPlayedCardHeroImage->activeSelf(), c.hero);
        EXPECT_EQ(f.manager->lastPlayedCardDemotivace->activeSelf(), c.demotivace);
        // Demotivace also hides the hand marker: the card with strength 3 has PevnePouto set but
        // shows no hand, while the one with strength 4 does.
        EXPECT_EQ(f.manager->lastPlayedCardHand->activeSelf(), c.card.PevnePouto() && !c.demotivace);
    }
}

TEST(VeskBoardActionsCard, DuplicateKeepsTheBoostAndDeleteKeepsTheLastCard) {
    VeskActionsFixture f;
    f.addCard(1, {4, 3});
    f.addCard(1, {2});
    f.recount();
    f.app.frames(1);
    f.app.tap(f.path(*f.card(1, 0)));
    ASSERT_TRUE(f.editorOpen());
    EXPECT_EQ(f.manager->Row(), 1);
    // Only the editor's copy changes while it is open.
    f.app.tap(VeskActionsFixture::Editor("Demotivace"));
    EXPECT_FALSE(f.card(1, 0)->Demotivace());
    // 4 + 3 for the first card and 2 for the second.
    EXPECT_EQ(f.rowLabel(1), "9");
    f.app.tap(VeskActionsFixture::Editor("Demotivace"));
    f.app.tap(VeskActionsFixture::Editor("Duplikovat"));
    EXPECT_FALSE(f.editorOpen());
    ASSERT_EQ(f.cards(1), 3u);
    // The duplicate is laid at the end of the row, behind the 2. With its boost it adds another 7:
    // 9 + 7 = 16.
    CardControllerVesk& copy = *f.card(1, 2);
    EXPECT_EQ(copy.BasePower(), 4);
    EXPECT_EQ(copy.Zesileni(), 3);
    EXPECT_TRUE(ShowsLook(copy, 0));
    EXPECT_EQ(f.rowLabel(1), "16");
    EXPECT_TRUE(f.manager->LastPlayedCard().CompareValues(
        K::CardVesk(4, 0, 0, false, false, false, false, false, false, false)));

    f.app.tap(f.path(*f.card(1, 1)));  // the 2
    f.app.tap(VeskActionsFixture::Editor("Smazat"));
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(f.cards(1), 2u) << "removed at once";
    EXPECT_EQ(f.rowLabel(1), "16") << "recounted after the delay";
    f.app.advance(0.11);
    EXPECT_EQ(f.rowLabel(1), "14");
    // Deleting the 2 must not record it as the last played card.
    EXPECT_EQ(f.manager->LastPlayedCard().ZakladniSila(), 4);
}

TEST(VeskBoardActionsCard, MovingBetweenRowsAndReleasingOutside) {
    VeskActionsFixture f;
    CardControllerVesk& moved = f.addCard(1, {5});
    f.addCard(1, {3});
    // Lezak doubles row 4 and is laid in advance, so the later drop has to be counted with it.
    f.addEffect(4, VeskEffectKind::Lezak);
    f.recount();
    f.app.frames(1);

    // Released outside every move area: back in its row, now as the last card, and recounted.
    engine::Vec2 start = moved.object().worldBounds().Center();
    f.app.pointerDown(start);
    f.app.pointerMove({start.x + 20, start.y});
    for (int r = 0; r < 6; ++r) {
        EXPECT_TRUE(f.app.at(F::RowPath(r) + "/MoveArea").activeSelf());
        EXPECT_FALSE(f.app.at(F::RowPath(r) + "/DropArea").activeSelf());
    }
    // -1 means that the pointer is over no row's move area.
    EXPECT_EQ(f.manager->RowToDrop(), -1);
    EXPECT_FALSE(f.manager->IsAbleToDropToRow());
    f.app.pointerMove(f.app.at("Pages/Vesk/CenterPanel").worldBounds().Center());
    f.app.pointerUp(f.app.at("Pages/Vesk/CenterPanel").worldBounds().Center());
    // The card was first in its row and is put back at the end, so the two cards have swapped
    // places.
    EXPECT_EQ(f.card(1, 1), &moved);
    EXPECT_EQ(f.cards(4), 0u);
    EXPECT_FALSE(f.app.at(F::RowPath(1) + "/MoveArea").activeSelf());
    // The card has to take the pointer again, as the next drag starts on it.
    EXPECT_TRUE(moved.object().GetComponent<engine::Image>()->pointerTarget);

    // Over row 4's move area: into row 4 with player 2's look, under its row doubling at once.
    f.app.drag(f.path(moved), F::RowPath(4) + "/MoveArea");
    EXPECT_EQ(f.cards(1), 1u);
    ASSERT_EQ(f.cards(4), 1u);
    EXPECT_EQ(f.card(4, 0), &moved);
    EXPECT_TRUE(ShowsLook(moved, 1));
    EXPECT_EQ(f.manager->RowToDrop(), 4);
    EXPECT_EQ(f.rowLabel(1), "3");
    // 5 doubled by Lezak. Row 1 keeps only the 3.
    EXPECT_EQ(f.rowLabel(4), "10");
    // The labels are the six rows followed by the two players' sums, so index 7 is player 2's sum.
    EXPECT_EQ(f.labels()[7], "10");
    EXPECT_FALSE(f.editorOpen()) << "a drag is not a tap";
}

}  // namespace
