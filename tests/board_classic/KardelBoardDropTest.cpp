/*
 * Builds a fresh classic page for every case, with rows 0 to 2 for the first player and 3 to 5 for
 * the second, and drops tray icons on its rows. Where a test needs cards, addCard lays them and
 * confirms their values through the editor. Results are read back from the page's own objects;
 * labels() gives the six row totals followed by the two player totals. Laying weather or a horn
 * recounts within the drop, while taking weather away leaves the old totals until 0.1 s of app
 * time has passed, hence the calls to advance(0.11).
 */
#include <gtest/gtest.h>

#include "KardelBoardFixture.h"

// Drops from the tray through real drags: what each icon lays, where, and when the board is recounted.
namespace {

using F = KardelBoardFixture;

TEST(KardelBoardDrop, WeatherCoversTheSameRowOfBothPlayersAtOnce) {
    struct Case {
        int row;
        const char* name;
    };
    // Each case brings a different weather, and row 4 starts from the second player's side, so the
    // mirror is tested in both directions.
    for (const auto& c : {Case{0, "MRÁZ"}, Case{4, "MLHA"}, Case{2, "DÉŠŤ"}}) {
        SCOPED_TRACE(c.name);
        F f;
        // Rows three apart form a pair: 0 gives 3, 2 gives 5, and 4 gives 7 % 6 = 1.
        const int mirror = (c.row + 3) % 6;
        f.addCard(c.row, {5});
        f.addCard(mirror, {7});
        f.drop("Pocasi", c.row);
        for (int r = 0; r < 6; ++r) {
            const bool covered = r == c.row || r == mirror;
            EXPECT_EQ(f.effectNames(r),
                      covered ? std::vector<std::string>{c.name} : std::vector<std::string>{})
                << "effect area " << r;
        }
        // Cards of 5 and 7 both count 1 under weather, whatever their base.
        EXPECT_EQ(f.labels()[c.row], "1");
        EXPECT_EQ(f.labels()[mirror], "1");
        // A laid effect no longer carries the NewObject tag, so a search for that tag cannot
        // return it in place of a later clone.
        for (auto& e : f.parts.rows[c.row].effects->children()) EXPECT_EQ(e->tag(), "Untagged");
    }
}

TEST(KardelBoardDrop, SecondWeatherOrHornOnARowIsIgnored) {
    F f;
    f.addCard(1, {5});
    f.addCard(2, {3});
    f.addCard(5, {4});
    f.drop("Pocasi", 1);
    f.drop("Roh", 2);
    const auto before = f.labels();
    // Row 1 counts 1 instead of 5 under the fog, row 2 counts 3 x 2 = 6 and row 5 keeps its 4. The
    // player totals are 0 + 1 + 6 = 7 and 0 + 0 + 4 = 4.
    EXPECT_EQ(before, (std::vector<std::string>{"0", "1", "6", "0", "0", "4", "7", "4"}));

    f.drop("Pocasi", 4);  // row 4 already holds the mirror of row 1's fog
    f.drop("Pocasi", 1);
    f.drop("Roh", 2);
    EXPECT_EQ(f.effectNames(1), std::vector<std::string>{"MLHA"});
    EXPECT_EQ(f.effectNames(4), std::vector<std::string>{"MLHA"});
    EXPECT_EQ(f.effectNames(2), std::vector<std::string>{"ROH ×2"});
    EXPECT_EQ(f.effectNames(5), std::vector<std::string>{}) << "a horn has no mirror";
    EXPECT_EQ(f.labels(), before);
}

TEST(KardelBoardDrop, WeatherTappedAwayLeavesItsMirrorAndComesBackAlone) {
    F f;
    f.addCard(1, {5});
    f.addCard(4, {6});
    f.drop("Pocasi", 1);
    ASSERT_EQ(f.labels()[1], "1");
    // The mirror in row 4 is an object of its own, so removing this one must leave the 6 there
    // lowered to 1.
    f.app.tap(f.path(*f.parts.rows[1].effects->child(0)));
    EXPECT_EQ(f.effectNames(1), std::vector<std::string>{});
    EXPECT_EQ(f.labels()[1], "1") << "the totals follow 0.1 s later";
    f.app.advance(0.11);
    EXPECT_EQ(f.labels()[1], "5");
    EXPECT_EQ(f.labels()[4], "1");

    // Row 4 still holds its fog, so this drop has to fill the empty area of row 1 without adding a
    // second fog to row 4.
    f.drop("Pocasi", 1);
    EXPECT_EQ(f.effectNames(1), std::vector<std::string>{"MLHA"});
    EXPECT_EQ(f.effectNames(4), std::vector<std::string>{"MLHA"});
    EXPECT_EQ(f.labels()[1], "1");
}

TEST(KardelBoardDrop, ClearWeatherTakesAllWeatherAndKeepsHornsThenRecountsLater) {
    F f;
    f.addCard(0, {4});
    f.addCard(5, {3});
    // Row 0 gets its horn before the weather and row 5 after it. Both end at 2, because weather
    // takes the card to 1 and the horn doubles that, whatever the order of the drops.
    f.drop("Roh", 0);
    f.drop("Pocasi", 0);
    f.drop("Pocasi", 5);
    f.drop("Roh", 5);
    ASSERT_EQ(f.labels(), (std::vector<std::string>{"2", "0", "0", "0", "0", "2", "2", "2"}));

    // Row 1 holds no effect itself, which shows that clear weather acts on the whole board and not
    // just on the row it lands on.
    f.drop("Jasno", 1);
    // An empty area passes this loop unchecked, so the two size checks after it are what prove
    // that the horns stayed.
    for (int r = 0; r < 6; ++r)
        for (const auto& name : f.effectNames(r)) EXPECT_EQ(name, "ROH ×2") << "effect area " << r;
    EXPECT_EQ(f.effectNames(0).size(), 1u);
    EXPECT_EQ(f.effectNames(5).size(), 1u);
    EXPECT_EQ(f.labels()[0], "2") << "0.1 s later, not at once";
    f.app.advance(0.11);
    // With the weather gone the horns double the bases: 4 x 2 = 8 and 3 x 2 = 6.
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"8", "0", "0", "0", "0", "6", "8", "6"}));
}

TEST(KardelBoardDrop, HornDoublesItsOwnRowOnly) {
    F f;
    f.addCard(2, {4});
    f.addCard(2, {1, F::HERO});
    f.addCard(1, {3});
    f.addCard(5, {3});
    f.drop("Roh", 2);
    // The horn doubles the 4 but leaves the hero at 1, so row 2 shows 9 and the first player 3 + 9
    // = 12. Row 5, the pair of row 2, keeps its 3.
    EXPECT_EQ(f.strengths(2), (std::vector<int>{8, 1}));
    EXPECT_EQ(f.labels(), (std::vector<std::string>{"0", "3", "9", "0", "0", "3", "12", "3"}));
}

TEST(KardelBoardDrop, NewCardTakesItsPlayersLookAndOpensTheEditorTurnedToHim) {
    struct Case {
        int row;
        int look;
        float turn;
    };
    // The first player's rows expect look 1 and an upright editor, the second player's look 2 and
    // a half turn. Look 0 must be off for both.
    for (const auto& c : {Case{0, 1, 0}, Case{2, 1, 0}, Case{3, 2, 180}, Case{5, 2, 180}}) {
        SCOPED_TRACE(c.row);
        F f;
        f.drop("NovaKarta", c.row);
        ASSERT_EQ(f.cards(c.row), 1u);
        CardController& card = *f.card(c.row, 0);
        for (int look = 0; look < 3; ++look)
            EXPECT_EQ(card.looks[look]->activeSelf(), look == c.look) << "look " << look;
        EXPECT_EQ(card.object().tag(), "Untagged");
        EXPECT_TRUE(f.editorOpen());
        // The manager remembers which laid card the editor stands for; the delete tap further down
        // removes that one.
        EXPECT_EQ(f.manager->TmpCardController(), &card);
        EXPECT_EQ(f.parts.editor.card->object().localRotation().z, c.turn);
        EXPECT_EQ(f.parts.editor.trash->localRotation().z, c.turn);
        // The delete control stays at the near side of the editor card for the player who reads it.
        f.app.frames(1);
        const float cardY = f.parts.editor.card->object().worldBounds().Center().y;
        const float trashY = f.parts.editor.trash->worldBounds().Center().y;
        // One comparison covers both turns: the delete control must have the larger y when the
        // turn is 0 and must not have it at 180.
        EXPECT_EQ(trashY > cardY, c.turn == 0) << "card at " << cardY << ", delete control at " << trashY;
        // This removes the card that `card` refers to, so the checks that follow read only the
        // editor's own card.
        f.app.tap("Pages/Kardel/CardEditPanel/Smazat");
        EXPECT_EQ(f.cards(c.row), 0u);
        // The template's values: base 0, no flags.
        EXPECT_EQ(f.parts.editor.card->powerText->text, "0");
        for (engine::Object* flag : f.parts.editor.flags)
            EXPECT_EQ(flag->image()->color, Konstanty::BLACK.ToColor());
    }
}

TEST(KardelBoardDrop, TrayIconsReturnToTheirPlaceAndShowTheDropAreasOnlyWhileDragged) {
    F f;
    engine::Object& horn = *f.parts.trayItems[2];
    // The icon leaves its parent during the drag, so both its position and its sibling index are
    // needed to tell that it came back to the same slot.
    const engine::Vec3 home = horn.localPosition();
    const size_t index = horn.siblingIndex();
    engine::Vec2 start = horn.worldBounds().Center();
    f.app.pointerDown(start);
    f.app.pointerMove({start.x + 30, start.y});
    EXPECT_EQ(horn.parent(), f.parts.movingParent);
    for (const auto& row : f.parts.rows) EXPECT_TRUE(row.dropArea->activeSelf());
    // Released over the centre panel, on no drop area: nothing is laid.
    f.app.pointerMove({540, 760});
    f.app.pointerUp({540, 760});
    EXPECT_EQ(horn.parent(), f.parts.centerPanel);
    EXPECT_EQ(horn.siblingIndex(), index);
    EXPECT_EQ(horn.localPosition(), home);
    for (const auto& row : f.parts.rows) EXPECT_FALSE(row.dropArea->activeSelf());
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(f.effectNames(r).empty());

    f.drop("Roh", 3);
    f.drop("Roh", 4);
    EXPECT_EQ(horn.localPosition(), home) << "nothing is consumed";
    EXPECT_EQ(f.effectNames(4).size(), 1u);
}

TEST(KardelBoardDrop, TheNewObjectIsTheFreshCloneEvenWithTheEditorCardTaggedToo) {
    F f;
    f.drop("NovaKarta", 1);
    ASSERT_TRUE(f.editorOpen());
    CardController& editor = *f.parts.editor.card;
    EXPECT_EQ(editor.object().tag(), "NewObject") << "the editor card keeps the tag it was made with";
    engine::Object* editorParent = editor.object().parent();

    // Drops that arrive while the editor is open: each places its own clone, never the editor card.
    f.manager->SetDroppigObject(KardelManager::toDrop::horn);
    f.manager->CreateNewObjectByDropping(1);
    // The kind has to be chosen before the next call, because CreateNewObjectByDropping is given
    // only the row.
    f.manager->SetDroppigObject(KardelManager::toDrop::card);
    f.manager->CreateNewObjectByDropping(4);
    // Had the editor card been taken for the new clone, it would have moved into a row and lost
    // this parent.
    EXPECT_EQ(editor.object().parent(), editorParent);
    EXPECT_EQ(f.effectNames(1), std::vector<std::string>{"ROH ×2"});
    ASSERT_EQ(f.cards(4), 1u);
    EXPECT_NE(f.card(4, 0), &editor);
    EXPECT_EQ(f.card(4, 0)->object().tag(), "Untagged");
    // The newest card takes over the open editor from the one laid on row 1.
    EXPECT_EQ(f.manager->TmpCardController(), f.card(4, 0));
    EXPECT_EQ(f.app.root().FindWithTag("NewObject"), &editor.object());
}

}  // namespace
