/*
 * Checks which digit strings need a bar because they can be misread upside down, and how
 * WriteTurnSafe puts the number and the bar on a label. The first test hands strings straight to
 * NeedsTurnMark. The other two each start from a fresh LabelFixture, write numbers and then look
 * at the label's child object TurnMark.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/TurnSafeNumber.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace {

TEST(TurnSafeNumber, WhichNumbersReadDifferentlyTurned) {
    struct Case {
        const char* digits;
        bool marked;
    };
    const Case cases[] = {
        // 6 and 9, alone and together; a 69 reads 69 both ways, but every 6 and 9 carries the bar.
        {"6", true},
        {"9", true},
        {"66", true},
        {"99", true},
        {"69", true},
        {"96", true},
        {"16", true},
        {"60", true},
        {"-6", true},
        // Turned, these read as another number.
        {"18", true},
        {"81", true},
        {"108", true},
        // The same from both sides, or no number at all from the other one.
        {"0", false},
        {"1", false},
        {"8", false},
        {"11", false},
        {"88", false},
        {"101", false},
        {"10", false},
        {"100", false},
        {"7", false},
        {"26", false},
        {"123", false},
        {"", false},
        {"-", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NeedsTurnMark(c.digits), c.marked) << '"' << c.digits << '"';
}

// The holder is declared before the label because the label refers to a component on a child of
// the holder, and members are initialised in declaration order.
struct LabelFixture {
    engine::Object holder{"Holder"};
    engine::Text& label;
    LabelFixture()
        : label(holder.CreateChild("Value").AddComponent<engine::Text>("0", 50, engine::Color{1, 1, 1, 1})) {
        label.object().SetSize({200, 80});
    }
    engine::Object* bar() { return label.object().FindChild("TurnMark"); }
    // The bar can be hidden by switching its object off or by making its colour fully transparent,
    // and both count as not shown. The null check comes first for labels that have no bar yet.
    bool barShown() { return bar() && bar()->activeSelf() && bar()->image()->color.get().a > 0; }
};

TEST(TurnSafeNumber, WritesThePlainNumberAndShowsTheBarInTheTextsColour) {
    LabelFixture f;
    WriteTurnSafe(f.label, 7);
    EXPECT_EQ(f.label.text.get(), "7");
    EXPECT_FALSE(f.bar()) << "no bar is made for a number that never needs one";

    const engine::Color red{0.75f, 0.1f, 0.1f, 1};
    WriteTurnSafe(f.label, 9, red);
    EXPECT_EQ(f.label.text.get(), "9");
    EXPECT_EQ(f.label.color.get(), red);
    ASSERT_TRUE(f.bar());
    EXPECT_TRUE(f.barShown());
    EXPECT_EQ(f.bar()->image()->color.get(), red);
    const float oneDigit = f.bar()->size().x;

    // A bar was made for the 9 above, so this write has to take it out of sight again.
    WriteTurnSafe(f.label, 12);
    EXPECT_FALSE(f.barShown());
    WriteTurnSafe(f.label, 69);
    EXPECT_TRUE(f.barShown());
    EXPECT_GT(f.bar()->size().x, oneDigit) << "the bar runs under both digits";
    EXPECT_EQ(f.label.object().childCount(), 1u) << "the label keeps one bar";
}

TEST(TurnSafeNumber, TheBarFollowsTheTextsAlignmentAndStaysInsideTheLabel) {
    LabelFixture f;
    // Alignment and size are set before the write, and the bar is measured straight after it with
    // no frame in between.
    f.label.hAlign = engine::HAlign::Right;
    f.label.object().SetSize({60, 80});
    WriteTurnSafe(f.label, 6969);
    ASSERT_TRUE(f.bar());
    EXPECT_EQ(f.bar()->anchorMin().x, 1);
    EXPECT_EQ(f.bar()->pivot().x, 1);
    EXPECT_LE(f.bar()->size().x, 60);
}

}  // namespace
