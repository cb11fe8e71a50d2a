/*
 * Checks the text form of a saved match without the app: ToJson writes a sample state, and
 * ParseSavedVeskState must read back the same values. The damaged cases start from that same text,
 * change one spot or replace it all, and must be refused with a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "board_variant/history/VeskSaveFile.h"

namespace {

// The cases at the end search for pieces of this sample's text, such as "state":3 for TIMER_2 or
// [[14,9]] for the rounds. A value changed here has to be changed there too.
SavedVeskState Sample() {
    SavedVeskState s;
    s.state = Konstanty::GameState::TIMER_2;
    s.timed = true;
    s.rounds = {{14, 9}};
    s.player1Moves = true;
    s.player1Time = 1100.5f;
    s.player2Time = 1180.25f;
    s.countdown = 47.5f;
    BoardSnapshot b;
    // A card is written as four numbers in a row, so the first one here becomes [0,7,0,0].
    b.rows[0] = {{0, {7, 0, 0}}, {0, {5, 2, 0b1000010}}};
    b.rows[4] = {{1, {9, 0, 1}}};
    b.effects[0] = {1};
    b.effects[3] = {1, 13, 13};
    // The first step is the empty board that the history starts from. The cursor is an index into
    // the steps, so 1 is the last valid value.
    s.steps = {{"", BoardSnapshot{}}, {"Karta 7 → řada 1", b}};
    s.cursor = 1;
    return s;
}

TEST(VeskSaveFile, ReadsBackWhatItWrote) {
    const SavedVeskState s = Sample();
    std::string why;
    auto back = ParseSavedVeskState(ToJson(s), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->state, s.state);
    EXPECT_EQ(back->timed, s.timed);
    EXPECT_EQ(back->rounds, s.rounds);
    EXPECT_EQ(back->player1Moves, s.player1Moves);
    EXPECT_FLOAT_EQ(back->player1Time, s.player1Time);
    EXPECT_FLOAT_EQ(back->player2Time, s.player2Time);
    EXPECT_FLOAT_EQ(back->countdown, s.countdown);
    ASSERT_EQ(back->steps.size(), 2u);
    EXPECT_EQ(back->steps[1].text, s.steps[1].text);
    EXPECT_EQ(back->steps[1].board, s.steps[1].board);
    EXPECT_EQ(back->cursor, 1u);
}

struct Damage {
    const char* name;
    std::string from, to;  // the sample's text with `from` replaced by `to`; an empty `from` replaces it all
};

class VeskSaveFileDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(VeskSaveFileDamaged, IsRefusedWithAReason) {
    std::string text = ToJson(Sample());
    const Damage& d = GetParam();
    if (d.from.empty()) {
        text = d.to;
    } else {
        auto at = text.find(d.from);
        // Without this check a case whose piece no longer occurs would test nothing.
        ASSERT_NE(at, std::string::npos) << text;
        // Only the first occurrence is replaced; for FiveRows that is the empty board of the first
        // step.
        text.replace(at, d.from.size(), d.to);
    }
    std::string why;
    EXPECT_FALSE(ParseSavedVeskState(text, why)) << text;
    EXPECT_FALSE(why.empty());
}

// Each case breaks one rule of the format. HugeStrength is 2 to the 32nd, which would turn into 0
// if cut to 32 bits, and DeepNesting must be refused without exhausting the stack. The function at
// the end names the tests, so the names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, VeskSaveFileDamaged,
    ::testing::Values(
        Damage{"Empty", "", ""}, Damage{"CutShort", "", R"({"format":1,"match":{"state":)"},
        Damage{"NotAnObject", "", "[1,2,3]"}, Damage{"OtherFormat", R"("format":1)", R"("format":2)"},
        Damage{"NoMatch", R"("match")", R"("matc")"}, Damage{"StateDataSent", R"("state":3)", R"("state":7)"},
        Damage{"StateText", R"("state":3)", R"("state":"3")"},
        Damage{"NegativeTime", R"("player1Time":1100.5)", R"("player1Time":-1)"},
        Damage{"FourRounds", "[[14,9]]", "[[1,1],[1,1],[1,1],[1,1]]"},
        Damage{"CursorPastTheEnd", R"("cursor":1)", R"("cursor":2)"},
        Damage{"NoBase", R"("steps":[)", R"("steps":[],"x":[)"},
        Damage{"FiveRows", R"("rows":[[],[],[],[],[],[]])", R"("rows":[[],[],[],[],[]])"},
        Damage{"NegativeStrength", "[0,7,0,0]", "[0,-7,0,0]"},
        Damage{"HugeStrength", "[0,7,0,0]", "[0,4294967296,0,0]"},
        Damage{"UnknownFlag", "[1,9,0,1]", "[1,9,0,128]"}, Damage{"ThirdLook", "[1,9,0,1]", "[2,9,0,1]"},
        Damage{"CardOfThreeNumbers", "[1,9,0,1]", "[1,9,0]"},
        Damage{"EffectThatIsADrop", "[1,13,13]", "[1,7,13]"},
        Damage{"DeepNesting", "", std::string(100000, '[')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
