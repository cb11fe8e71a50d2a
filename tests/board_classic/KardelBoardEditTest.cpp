/*
 * Taps the controls of the card editor, which works on a card of its own: steps and flags change
 * that card, and the confirm carries the values to the card on the board and recounts. Tapping a
 * laid card loads its values back into the editor. A card's base power is what the editor sets,
 * while its power is what it counts after the weather, horns and pluses on its row. The tests
 * compare the two through texts, colours, markers and row totals.
 */
#include <gtest/gtest.h>

#include "KardelBoardFixture.h"

// The card editor through real taps, and the card's view after the recount.
namespace {

using F = KardelBoardFixture;

// The icon must hold an object with an image, as neither is checked before use.
engine::Color ColourOf(const engine::Ref<engine::Object>& icon) {
    return icon->image()->color;
}

TEST(KardelBoardEdit, StepsStopAtZeroAndFlagsColourTheirIconsOnTheEditorCardOnly) {
    F f;
    f.drop("NovaKarta", 0);
    CardController& editor = *f.parts.editor.card;
    CardController& card = *f.card(0, 0);
    f.app.tap(F::Editor("Step1"));  // -1 from 0: refused, the label still shows 0
    EXPECT_EQ(editor.basePower, 0);
    EXPECT_EQ(editor.powerText->text, "0");
    // The value runs 5, 6, 1, 2, so no step here is refused.
    for (const char* step : {"Step3", "Step2", "Step0", "Step2"}) f.app.tap(F::Editor(step));  // +5 +1 -5 +1
    EXPECT_EQ(editor.powerText->text, "2");

    // The three arrays run in step: entry i gives the control, the icon it colours and the colour
    // expected while its flag is set.
    const Color32 set[] = {Konstanty::GOLD, Konstanty::SELECTED_GREEN, Konstanty::SELECTED_GREEN,
                           Konstanty::SELECTED_GREEN};
    const char* controls[] = {"Hrdina", "Pouto", "Roh", "Povzbuzeni"};
    const engine::Ref<engine::Object>* icons[] = {&editor.heroGameObject, &editor.handGameObject,
                                                  &editor.hornGameObject, &editor.plusGameObject};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(controls[i]);
        // The first tap sets the flag and the second clears it, so each round leaves the editor
        // card as it found it.
        f.app.tap(F::Editor(controls[i]));
        EXPECT_EQ(ColourOf(*icons[i]), set[i].ToColor());
        f.app.tap(F::Editor(controls[i]));
        EXPECT_EQ(ColourOf(*icons[i]), Konstanty::BLACK.ToColor());
    }
    // This time the flag stays set and nothing is confirmed, so the editor card and the board card
    // must differ.
    f.app.tap(F::Editor("Roh"));
    EXPECT_TRUE(editor.isHorn);
    EXPECT_EQ(card.basePower, 0) << "the card on the board waits for the confirm";
    EXPECT_FALSE(card.isHorn);
    EXPECT_EQ(ColourOf(card.hornGameObject), Konstanty::BLACK.ToColor());
}

TEST(KardelBoardEdit, ConfirmRecountsAtOnceAndDeleteLater) {
    F f;
    f.addCard(3, {4});
    f.drop("NovaKarta", 3);
    // The steps give a base of 5 + 1 = 6, and the last control sets the plus flag.
    for (const char* control : {"Step3", "Step2", "Povzbuzeni"}) f.app.tap(F::Editor(control));
    f.app.tap(F::Editor("Potvrdit"));
    EXPECT_FALSE(f.editorOpen());
    // The plus raises its neighbour from 4 to 5 but not itself, so the row totals 5 + 6 = 11.
    EXPECT_EQ(f.strengths(3), (std::vector<int>{5, 6}));
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"0", "0", "0", "11", "0", "0", "0", "11"}));

    // Tapping a laid card opens the editor on its own values.
    f.app.tap(f.path(f.card(3, 1)->object()));
    ASSERT_TRUE(f.editorOpen());
    EXPECT_EQ(f.parts.editor.card->powerText->text, "6");
    EXPECT_EQ(ColourOf(f.parts.editor.card->plusGameObject), Konstanty::SELECTED_GREEN.ToColor());
    EXPECT_EQ(f.parts.editor.card->object().localRotation().z, 180.0f);
    f.app.tap("Pages/Kardel/CardEditPanel/Smazat");
    EXPECT_FALSE(f.editorOpen());
    EXPECT_EQ(f.cards(3), 1u) << "removed at once";
    EXPECT_EQ(f.labels()[3], "11") << "recounted 0.1 s later";
    f.app.advance(0.11);
    // Without the plus the remaining card falls back from 5 to its base of 4.
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"0", "0", "0", "4", "0", "0", "0", "4"}));
}

TEST(KardelBoardEdit, StrengthColoursAndGroupMarkers) {
    F f;
    // The fog lies on row 1 before the card arrives, so the recount at the card's confirm already
    // lowers it from 6 to 1.
    f.drop("Pocasi", 1);
    CardController& lowered = f.addCard(1, {6, F::HAND});
    CardController& hero = f.addCard(2, {5, F::HERO});
    CardController& raised = f.addCard(2, {3});
    // This plus raises the 3 to 4 and leaves the hero at 5.
    f.addCard(2, {2, F::PLUS});
    // A horn card does not double itself, and this one is alone on its row, so its 7 stays.
    CardController& plain = f.addCard(0, {7, F::HORN});

    struct Case {
        const char* name;
        CardController* card;
        Color32 colour;
        const char* text;
    };
    // A hero is gold even though its strength equals its base. For the others the colour compares
    // strength with base: green above, red below, black when equal.
    for (const auto& c : {Case{"hero equal to its base", &hero, Konstanty::GOLD, "5"},
                          Case{"raised by a plus", &raised, Konstanty::SELECTED_GREEN, "4"},
                          Case{"lowered by weather", &lowered, Konstanty::RED, "1"},
                          Case{"untouched", &plain, Konstanty::BLACK, "7"}}) {
        SCOPED_TRACE(c.name);
        for (engine::Text* t : {c.card->powerLeftText.get(), c.card->powerRightText.get()}) {
            EXPECT_EQ(t->text, c.text);
            EXPECT_EQ(t->color, c.colour.ToColor());
        }
        // The left and right texts show the strength and this one the base, so the lowered card
        // reads 1 there and 6 here.
        EXPECT_EQ(c.card->powerText->text, std::to_string(c.card->basePower));
    }
    EXPECT_EQ(ColourOf(hero.heroGameObject), Konstanty::GOLD.ToColor());
    EXPECT_EQ(ColourOf(lowered.handGameObject), Konstanty::SELECTED_GREEN.ToColor());
    EXPECT_EQ(ColourOf(lowered.hornGameObject), Konstanty::BLACK.ToColor());
    // One card has only the hand flag and the other only the horn flag, so both kinds of marker
    // are tested shown and hidden.
    for (CardController* c : {&lowered, &plain}) {
        EXPECT_EQ(c->handLeftGameObject->activeSelf(), c->isHand);
        EXPECT_EQ(c->handRightGameObject->activeSelf(), c->isHand);
        EXPECT_EQ(c->hornLeftGameObject->activeSelf(), c->isHorn);
        EXPECT_EQ(c->hornRightGameObject->activeSelf(), c->isHorn);
        EXPECT_FALSE(c->plusLeftGameObject->activeSelf());
        EXPECT_FALSE(c->plusRightGameObject->activeSelf());
    }
}

TEST(KardelBoardEdit, FullRowsKeepEveryCardOnTheRow) {
    F f;
    // The bases 0 to 9 tell the cards apart, so the editor's text at the end reveals which card
    // took the tap.
    for (int i = 0; i < 10; ++i) f.addCard(4, {i});
    f.app.frames(1);
    const engine::Rect row = f.parts.rows[4].cards->worldBounds();
    for (auto& card : f.parts.rows[4].cards->children()) {
        const engine::Rect r = card->worldBounds();
        // Only the left and right edges are tested, with half a unit of slack for rounding.
        EXPECT_GE(r.x, row.x - 0.5f);
        EXPECT_LE(r.x + r.w, row.x + row.w + 0.5f);
    }
    // The last card lies on top and takes the tap.
    f.app.tap(f.path(*f.parts.rows[4].cards->child(9)));
    EXPECT_EQ(f.parts.editor.card->powerText->text, "9");
}

}  // namespace
