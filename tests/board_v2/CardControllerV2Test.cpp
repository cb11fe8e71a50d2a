/*
 * Drives a card on the small board through its setters and reads back which icons are active and
 * what its labels say, then checks size, looks, pointer handling and the row sums that stay at
 * zero. Shown is the common measure: ShownIn reads one group of a card into it, and the test
 * compares that with the expected set. Values builds a record from flag bits, so a case lists only
 * the flags it sets. The setters come first, and the card is read only after UpdateCardUI.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_v2/BoardV2Fixture.h"
#include "engine/Automation.h"
#include "engine/Image.h"

namespace {

using P = Konstanty::Player_enum;

struct Shown {
    bool power, demotivace, hero, hand, horn, plus, immunity, quen;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this overload by its argument type and prints with it when two Shown values
// differ, so a failure names the icons instead of dumping bytes.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{power " << s.power << " demotivace " << s.demotivace << " hero " << s.hero << " hand " << s.hand
        << " horn " << s.horn << " plus " << s.plus << " immunity " << s.immunity << " quen " << s.quen
        << "}";
}

// Fills Shown by position, so the order here must follow its fields; all eight are bool, and a
// swap would still compile.
Shown ShownIn(const CardControllerV2& c, bool left) {
    using C = CardControllerV2;
    using Member = engine::Ref<engine::Object> C::*;
    // Pointers to members let one line name both the left and the right object of an icon; the
    // group asked for decides which is read from the card.
    auto on = [&](Member inLeft, Member inRight) { return (c.*(left ? inLeft : inRight))->activeSelf(); };
    return {(left ? c.powerLeftText : c.powerRightText)->object().activeSelf(),
            on(&C::demotivaceLeftObject, &C::demotivaceRightObject),
            on(&C::heroLeftGameObject, &C::heroRightGameObject),
            on(&C::handLeftGameObject, &C::handRightGameObject),
            on(&C::hornLeftGameObject, &C::hornRightGameObject),
            on(&C::plusLeftGameObject, &C::plusRightGameObject),
            on(&C::immunityLeftGameObject, &C::immunityRightGameObject),
            on(&C::quenLeftGameObject, &C::quenRightGameObject)};
}

// One bit for each flag, so they can be joined with |: POUTO | LEZAK | QUEN is 2 + 4 + 64 = 70.
constexpr unsigned STIT = 1, POUTO = 2, LEZAK = 4, POVZBUZENI = 8, IMUNITA = 16, DEMOTIVACE = 32, QUEN = 64;
constexpr unsigned EVERY_FLAG = 127;

ACard Values(int base, int sila, unsigned flags = 0) {
    auto has = [flags](unsigned flag) { return (flags & flag) != 0; };
    return {
        base,     sila, 0, has(STIT), has(POUTO), has(LEZAK), has(POVZBUZENI), has(IMUNITA), has(DEMOTIVACE),
        has(QUEN)};
}

TEST(CardViewV2, BothGroupsShowTheValues) {
    struct Case {
        const char* what;
        ACard values;  // a copy takes its token from its demotivation, so the token is set apart
        bool token;
        std::string text;
        engine::Color color;
        Shown shown;
    };
    const engine::Color white{1, 1, 1, 1};
    const engine::Color green = Konstanty::SELECTED_GREEN.ToColor();
    // Read in order: a token keeps the text and colour of the case before it.
    const std::vector<Case> cases = {
        {"above base",
         Values(5, 7),
         false,
         "7",
         green,
         {true, false, false, false, false, false, false, false}},
        {"below base",
         Values(5, 3),
         false,
         "3",
         Konstanty::RED.ToColor(),
         {true, false, false, false, false, false, false, false}},
        {"at base",
         Values(5, 5),
         false,
         "5",
         Konstanty::BLACK.ToColor(),
         {true, false, false, false, false, false, false, false}},
        {"hero above base",
         Values(5, 7, STIT),
         false,
         "7",
         white,
         {true, false, true, false, false, false, false, false}},
        {"hero below base",
         Values(5, 2, STIT),
         false,
         "2",
         white,
         {true, false, true, false, false, false, false, false}},
        {"token with every flag",
         Values(5, 9, EVERY_FLAG),
         true,
         "2",
         white,
         {false, true, false, false, false, false, false, false}},
        {"token cleared: exactly the set icons",
         Values(5, 9, POUTO | LEZAK | QUEN),
         false,
         "9",
         green,
         {true, false, false, true, true, false, false, true}},
        {"the other icons",
         Values(5, 5, POVZBUZENI | IMUNITA),
         false,
         "5",
         Konstanty::BLACK.ToColor(),
         {true, false, false, false, false, true, true, false}},
        // The view shows the token mark, not the demotivation flag.
        {"demotivated but no token",
         Values(5, 4, DEMOTIVACE),
         false,
         "4",
         Konstanty::RED.ToColor(),
         {true, false, false, false, false, false, false, false}},
    };
    TestApp app;
    BoardV2Fixture f(app);
    // One card goes through the cases in turn, so they also show that icons left on by the case
    // before are switched off again.
    CardControllerV2& card = *f.addCard(*f.board.rowsP1[0], ACard()).card;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        card.SetValues(c.values);
        // The token is set after the values so that the case's own choice stands, whatever their
        // demotivation says: DEMOTIVACE with token false must show a red 4 and no mark.
        card.SetToken(c.token);
        card.UpdateCardUI();
        for (bool left : {true, false}) {
            SCOPED_TRACE(left ? "left group" : "right group");
            EXPECT_EQ(ShownIn(card, left), c.shown);
            const engine::Text& label = left ? *card.powerLeftText : *card.powerRightText;
            EXPECT_EQ(label.text, c.text);
            EXPECT_EQ(label.color, c.color);
        }
    }
}

TEST(CardViewV2, SizeLooksAndPointer) {
    TestApp app;
    BoardV2Fixture f(app);
    CardV2Parts card = f.addCard(*f.board.rowsP2[1], ACard(), P::PLAYER_2);
    // The second extent is three quarters of the argument: 200 gives 150 and 80 gives 60.
    for (auto [height, expected] :
         {std::pair{200.0f, engine::Vec2{200, 150}}, std::pair{80.0f, engine::Vec2{80, 60}}}) {
        card.card->SetSize(height);
        EXPECT_EQ(card.object->size(), expected) << height;
    }

    // Entry 0 is player 1's look and entry 1 player 2's; the card was added with the latter, and
    // only one of them may be active at a time.
    ASSERT_EQ(card.card->looks.size(), 2u);
    EXPECT_FALSE(card.card->looks[0]->activeSelf());
    EXPECT_TRUE(card.card->looks[1]->activeSelf());
    card.card->SetLook(P::PLAYER_1);
    EXPECT_TRUE(card.card->looks[0]->activeSelf());
    EXPECT_FALSE(card.card->looks[1]->activeSelf());

    EXPECT_EQ(card.card->gameManager(), f.board.manager);
    EXPECT_EQ(card.drag->gameManager.get(), f.board.manager);
    // Only the card's own image takes the pointer: switched off while the card is dragged, it lets every
    // touch through to what lies below.
    card.object->Visit([&](engine::Object& part) {
        if (auto* image = part.GetComponent<engine::Image>()) {
            EXPECT_EQ(image->pointerTarget, &part == card.object) << engine::PathOf(part);
        }
    });
    // Its edit action does nothing yet: a tap changes no value.
    const ACard before(*card.card);
    // A frame runs after the size change so that the tap meets the card where the layout has put
    // it.
    app.frames(1);
    app.tap(engine::PathOf(*card.object));
    EXPECT_TRUE(card.card->CompareValues(before));
}

TEST(BoardV2, RowsCountNothingYet) {
    TestApp app;
    BoardV2Fixture f(app);
    GameManagerV2& manager = *f.board.manager;
    ASSERT_EQ(manager.rowsP1.size(), 3u);
    ASSERT_EQ(manager.rowsP2.size(), 3u);
    for (auto* rows : {&manager.rowsP1, &manager.rowsP2})
        for (const auto& ref : *rows) {
            RowController& row = *ref;
            EXPECT_EQ(row.PowerSum(), 0);
            EXPECT_TRUE(row.Cards().empty());
            EXPECT_TRUE(row.Effects().empty());
            EXPECT_FALSE(row.droppingArea->activeSelf());
            // The 12 is planted so that the zeros below prove something: CountPoints returns 0 and
            // also overwrites the stored sum.
            row.SetPowerSum(12);
            EXPECT_EQ(row.CountPoints(), 0);
            EXPECT_EQ(row.PowerSum(), 0);
        }
    // The lock is taken first, so that the false afterwards shows Inicialize releasing it.
    manager.SetIsObjectMoving(true);
    manager.Inicialize();
    EXPECT_FALSE(manager.IsObjectMoving());
}

}  // namespace
