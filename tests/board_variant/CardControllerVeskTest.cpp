/*
 * Tests the variant board's cards and effects, from what a single card shows to where rows and
 * labels lie on the page. The view tests pass a record in with SetCard, call UpdateCard and read
 * the visible parts of either end through ShownAt. The tap tests go through the app instead, with
 * updateCardsPoints and a frame run first so that strengths and positions are in place. Each test
 * builds its own board, so no board state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board_variant/VeskBoardFixture.h"
#include "engine/Automation.h"
#include "engine/Image.h"

namespace {

using F = VeskBoardFixture;

struct Shown {
    bool power, demotivace, hero, hand, horn, plus, immunity, quen;
    bool operator==(const Shown&) const = default;
};

// The two ends have separate objects for each part. Values are filled by position, so both lists
// must keep the order of Shown's fields.
Shown ShownAt(CardControllerVesk& c, bool left) {
    auto on = [](const engine::Ref<engine::Object>& o) { return o->activeSelf(); };
    if (left)
        return {c.powerLeftText->object().activeSelf(),
                on(c.demotivaceLeftObject),
                on(c.heroLeftGameObject),
                on(c.handLeftGameObject),
                on(c.hornLeftGameObject),
                on(c.plusLeftGameObject),
                on(c.immunityLeftGameObject),
                on(c.quenLeftGameObject)};
    return {c.powerRightText->object().activeSelf(),
            on(c.demotivaceRightObject),
            on(c.heroRightGameObject),
            on(c.handRightGameObject),
            on(c.hornRightGameObject),
            on(c.plusRightGameObject),
            on(c.immunityRightGameObject),
            on(c.quenRightGameObject)};
}

// One step of the table: the record to show and what both ends must then look like. The colour is
// compared only when a strength is expected.
struct ViewCase {
    const char* what;
    Konstanty::CardVesk record;
    std::string text;  // empty: no strength shown
    engine::Color color;
    Shown shown;
};

TEST(VeskCardView, BothEndsShowTheRecord) {
    const engine::Color white{1, 1, 1, 1};
    const std::vector<ViewCase> cases = {
        {"above base",
         {5, 7, 0, false, false, false, false, false, false, false},
         "7",
         Konstanty::SELECTED_GREEN.ToColor(),
         {true, false, false, false, false, false, false, false}},
        {"below base",
         {5, 3, 0, false, false, false, false, false, false, false},
         "3",
         Konstanty::RED.ToColor(),
         {true, false, false, false, false, false, false, false}},
        {"at base",
         {5, 5, 0, false, false, false, false, false, false, false},
         "5",
         Konstanty::BLACK.ToColor(),
         {true, false, false, false, false, false, false, false}},
        {"boosted hero stays white",
         {5, 7, 2, true, false, false, false, false, false, false},
         "7",
         white,
         {true, false, true, false, false, false, false, false}},
        {"demotivated hero shows only demotivation",
         {5, 4, 0, true, true, true, true, true, true, true},
         "",
         {},
         {false, true, false, false, false, false, false, false}},
        // After the demotivated case: clearing the flag brings back exactly the set markers.
        {"markers of the set flags",
         {5, 9, 0, false, true, true, false, true, false, true},
         "9",
         Konstanty::SELECTED_GREEN.ToColor(),
         {true, false, false, true, true, false, true, true}},
        {"every other marker",
         {5, 5, 0, false, false, false, true, false, false, false},
         "5",
         Konstanty::BLACK.ToColor(),
         {true, false, false, false, false, true, false, false}},
    };
    F board;
    // The same card takes all records in order, so a marker left over from the case before would
    // fail the next one.
    CardControllerVesk& card = board.addCard(1, {});
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.what);
        card.SetCard(c.record);
        card.UpdateCard();
        for (bool left : {true, false}) {
            EXPECT_EQ(ShownAt(card, left), c.shown) << (left ? "first end" : "second end");
            engine::Text& label = left ? *card.powerLeftText : *card.powerRightText;
            // The icons were compared above; with the strength hidden, the label's text and colour
            // cannot be seen and are not checked.
            if (c.text.empty()) continue;
            EXPECT_EQ(label.text, c.text);
            EXPECT_EQ(label.color, c.color);
        }
    }
}

// A refresh touches only the parts that differ from what the card showed before. Whatever the order of
// the records, the card must look exactly like a new card showing the same record.
TEST(VeskCardView, ARefreshedCardLooksLikeANewOne) {
    F board;
    CardControllerVesk& card = board.addCard(1, {});
    // The fixed seed gives the same records on each run, so the step number in a failure is enough
    // to find the record again.
    std::mt19937 rng(14);
    // Gives 0 to n - 1, so draw(3) == 0 sets a flag in about one record of three.
    auto draw = [&rng](unsigned n) { return static_cast<int>(rng() % n); };
    // Stops after the first step that fails, because the card's state carries over from step to
    // step.
    for (int step = 0; step < 400 && !testing::Test::HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Konstanty::CardVesk record;
        // A base of 0 to 3 against a strength of 0 to 5 lets below, at and above base all come up.
        record.SetZakladniSila(draw(4));
        record.SetSila(draw(6));
        record.SetZesileni(draw(2));
        for (void (Konstanty::CardVesk::*set)(bool) :
             {&Konstanty::CardVesk::SetStit, &Konstanty::CardVesk::SetPevnePouto,
              &Konstanty::CardVesk::SetPivo, &Konstanty::CardVesk::SetPovzbuzeni,
              &Konstanty::CardVesk::SetImunita, &Konstanty::CardVesk::SetDemotivace,
              &Konstanty::CardVesk::SetQuen})
            (record.*set)(draw(3) == 0);
        card.SetCard(record);
        card.UpdateCard();

        // Made anew at each step, so no earlier record can have left a mark on it; it goes in
        // another row than the tested card.
        CardControllerVesk& fresh = board.addCard(2, {});
        fresh.SetCard(record);
        fresh.UpdateCard();
        for (bool left : {true, false}) {
            EXPECT_EQ(ShownAt(card, left), ShownAt(fresh, left)) << (left ? "first end" : "second end");
            // A demotivated card hides its strength, so the two labels need not hold the same
            // number.
            if (record.Demotivace()) continue;
            const engine::Text& label = left ? *card.powerLeftText : *card.powerRightText;
            const engine::Text& want = left ? *fresh.powerLeftText : *fresh.powerRightText;
            EXPECT_EQ(label.text, want.text);
            EXPECT_EQ(label.color, want.color);
        }
        // Removed at once, or the 400 steps would pile up cards in row 2.
        fresh.object().DestroyNow();
    }
}

TEST(VeskCardView, LooksAndNewObjectTags) {
    F board;
    // Made straight from the template rather than through the fixture, so the tag checked is the
    // one a new copy starts with.
    engine::Object& o = engine::Instantiate(board.manager->cardPrefab, *board.manager->rows[4]);
    EXPECT_EQ(o.tag(), "NewObject");
    auto& card = *o.GetComponent<CardControllerVesk>();
    ASSERT_EQ(card.looks.size(), 2u);
    card.setLook(1);
    EXPECT_FALSE(card.looks[0]->activeSelf());
    EXPECT_TRUE(card.looks[1]->activeSelf());
    card.setLook(0);
    EXPECT_TRUE(card.looks[0]->activeSelf());
    EXPECT_FALSE(card.looks[1]->activeSelf());

    engine::Object& effect = engine::Instantiate(board.manager->yrdenPrefab, *board.manager->effects[4]);
    EXPECT_EQ(effect.tag(), "NewObject");
    EXPECT_EQ(effect.GetComponent<NewObjectInfoVesk>()->type, VeskManager::toDrop::YRDEN);

    // Only the object's own image catches the pointer: switching it off lets a lifted card or effect pass
    // every touch through to the drop areas below.
    for (engine::Object* root : {&o, &effect})
        root->Visit([root](engine::Object& part) {
            if (auto* image = part.GetComponent<engine::Image>()) {
                EXPECT_EQ(image->pointerTarget, &part == root) << engine::PathOf(part);
            }
        });
}

TEST(VeskCardView, EveryEffectTemplateCarriesItsKind) {
    using T = VeskManager::toDrop;
    F board;
    VeskManager& m = *board.manager;
    // Freeze, fog and rain share FRFORA, so the kind alone does not tell them apart.
    const std::vector<std::pair<engine::Template*, T>> templates = {
        {&m.freezePrefab, T::FRFORA},
        {&m.fogPrefab, T::FRFORA},
        {&m.rainPrefab, T::FRFORA},
        {&m.hornPrefab, T::LEZAK},
        {&m.rozbreskPrefab, T::ROZBRESK},
        {&m.dablovaPeckaPrefab, T::DABLOVA_PECKA},
        {&m.hromPrefab, T::HROM},
        {&m.yrdenPrefab, T::YRDEN},
        {&m.krvavyMesicPrefab, T::KRVAVY_MESIC},
    };
    for (auto& [tmpl, type] : templates) {
        engine::Object& o = engine::Instantiate(*tmpl, *m.effects[0]);
        EXPECT_EQ(o.GetComponent<NewObjectInfoVesk>()->type, type);
    }
}

TEST(VeskCardView, TappingACardOpensTheEditorWithItsRow) {
    F board;
    board.addCard(4, {2});
    CardControllerVesk& card = board.addCard(4, {6, 1, F::HAND});
    board.score->updateCardsPoints();
    board.app.frames(1);

    // Indexes in a path start at 0, so Card[1] is the second card added, the one held in card.
    board.app.tap(F::RowPath(4) + "/Cards/Card[1]");
    EXPECT_EQ(board.manager->Row(), 4);
    EXPECT_EQ(board.manager->TmpCardControllerVesk(), &card);
    EXPECT_TRUE(board.manager->EditedCard().CompareValues(card.Card()));
    // The 7 is made of the card's 6 and 1.
    EXPECT_EQ(board.manager->EditedCard().Sila(), 7);
}

TEST(VeskCardView, TappingAnEffectRemovesIt) {
    F board;
    board.addCard(0, {5});
    board.addEffect(0, VeskEffectKind::Lezak);
    board.score->updateCardsPoints();
    board.app.frames(1);
    // The effect doubles the 5; the label has to read 10 first, or the 5 at the end would prove
    // nothing.
    ASSERT_EQ(board.rowLabel(0), "10");

    board.app.tap(F::RowPath(0) + "/Effects/Effect");
    EXPECT_EQ(board.manager->effects[0]->childCount(), 0u);
    // The effect is gone right after the tap, but the row's number is given 0.2 seconds to follow.
    board.app.advance(0.2);
    EXPECT_EQ(board.rowLabel(0), "5");
}

TEST(VeskPage, FullRowsStayInsideTheirRowAndLabelsFaceTheirReaders) {
    F board;
    for (int i = 0; i < 20; ++i) board.addCard(3, {i});
    board.app.frames(1);
    // The cards are held against the row's own bounds, with half a unit of slack on either side.
    engine::Rect cards = board.manager->rows[3]->worldBounds();
    for (auto& c : board.manager->rows[3]->children()) {
        engine::Rect r = c->worldBounds();
        EXPECT_GE(r.x, cards.x - 0.5f);
        EXPECT_LE(r.x + r.w, cards.x + cards.w + 0.5f);
    }
    // Player 2's rows and total are turned to him; player 1's are upright.
    EXPECT_NEAR(board.score->rowsText[3]->object().worldRotationZ(), 180, 1e-3);
    EXPECT_NEAR(board.score->p2Sum->object().worldRotationZ(), 180, 1e-3);
    EXPECT_NEAR(board.score->rowsText[0]->object().worldRotationZ(), 0, 1e-3);
    EXPECT_NEAR(board.score->p1Sum->object().worldRotationZ(), 0, 1e-3);
    // Player 2's half lies above the centre panel, player 1's below.
    EXPECT_LT(board.manager->rows[3]->worldBounds().y,
              board.app.at("Pages/Vesk/CenterPanel").worldBounds().y);
    // World y grows downwards, so the lower half has the greater value.
    EXPECT_GT(board.manager->rows[0]->worldBounds().y,
              board.app.at("Pages/Vesk/CenterPanel").worldBounds().y);
    // Row 3 and row 0 both lie next to the centre.
    EXPECT_GT(board.manager->rows[3]->worldBounds().y, board.manager->rows[4]->worldBounds().y);
    EXPECT_LT(board.manager->rows[0]->worldBounds().y, board.manager->rows[1]->worldBounds().y);
    for (int r = 0; r < 6; ++r) {
        engine::Object& parent = *board.manager->rows[r]->parent();
        // The parent must have at least two children: n is unsigned, so n - 2 would otherwise wrap
        // round to a huge index.
        size_t n = parent.childCount();
        EXPECT_EQ(parent.child(n - 2)->name(), "MoveArea");
        EXPECT_EQ(parent.child(n - 1)->name(), "DropArea");
        EXPECT_FALSE(parent.child(n - 1)->activeSelf());
        // The stored number must equal the row's index; the default of -1 matches no row, so a
        // missing value fails too.
        EXPECT_EQ(board.manager->rows[r]->GetInt("row", -1), r);
    }
}

}  // namespace
