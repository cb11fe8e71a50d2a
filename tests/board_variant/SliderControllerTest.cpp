/*
 * Checks that a slider edits a number by relative steps: a move adds the difference between the
 * new slider value and the last one, and the release puts the slider back to its middle without
 * touching the number. The tests run once for the base strength and once for the boost, chosen by
 * a bool parameter. Slider positions become screen points through pointFor, so the whole path from
 * pointer to card is covered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CardEditTestFixture.h"

namespace {

using K = Konstanty;

// One press on a slider: the values the pointer passes through, one move each, then the release.
struct SliderCase {
    const char* name;
    int start;                  // the edited number before the press
    std::vector<int> moves;     // slider values after the press at the middle
    std::vector<int> expected;  // the edited number after each move
    int remembered;             // sliderLastValue just before the release
};

// A refused step still updates the remembered slider value. In the first case 11, 10 and 9 would
// take the number below 0 and are refused, but the move from 9 back to 10 counts as +1 and gives
// 1. In the last case 1 + 12 = 13, and the fall by 24 is refused.
const SliderCase kCases[] = {
    {"refused steps, then up in the same drag",
     0,
     {11, 10, 9, 10, 11, 12, 13, 14},
     {0, 0, 0, 1, 2, 3, 4, 5},
     14},
    {"one big move, then back before release", 4, {16, 14}, {8, 6}, 14},
    {"a big step down is refused as a whole", 2, {9, 10}, {2, 3}, 10},
    {"to the top end, then a refused fall to the bottom", 1, {24, 0}, {13, 13}, 0},
};

// The parameter is false for the base strength and true for the boost.
class SliderControllerTest : public ::testing::TestWithParam<bool> {};

TEST_P(SliderControllerTest, RelativeStepsAndSnapBack) {
    const bool boost = GetParam();
    CardEditFixture f;
    auto& controller = *f.slider(boost).GetComponent<SliderController>();
    auto& slider = *f.slider(boost).GetComponent<engine::Slider>();
    auto number = [&] { return boost ? f.editor->Card().Zesileni() : f.editor->Card().ZakladniSila(); };
    auto other = [&] { return boost ? f.editor->Card().ZakladniSila() : f.editor->Card().Zesileni(); };
    EXPECT_EQ(slider.maxValue, 24);
    EXPECT_EQ(slider.value(), SliderController::MID_VALUE);

    // One fixture serves all the cases, so a case relies on the one before having left the slider
    // at its middle.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        K::CardVesk card;
        // The number that isn't being edited gets 7, which must still be there after the release.
        card.SetZakladniSila(boost ? 7 : c.start);
        card.SetZesileni(boost ? c.start : 7);
        f.editor->UpdateCard(card);

        f.app.pointerDown(f.pointFor(boost, 12));
        for (size_t i = 0; i < c.moves.size(); ++i) {
            f.app.pointerMove(f.pointFor(boost, static_cast<float>(c.moves[i])));
            EXPECT_EQ(slider.value(), c.moves[i]);
            EXPECT_EQ(number(), c.expected[i]) << "after move " << i;
        }
        EXPECT_EQ(controller.SliderLastValue(), c.remembered);
        f.app.pointerUp(f.pointFor(boost, static_cast<float>(c.moves.back())));

        // The snap-back changes nothing.
        EXPECT_EQ(slider.value(), SliderController::MID_VALUE);
        // If the jump back to 12 counted as a step, the first case would end at 5 - 2 = 3 instead
        // of 5.
        EXPECT_EQ(controller.SliderLastValue(), SliderController::MID_VALUE);
        EXPECT_EQ(number(), c.expected.back());
        EXPECT_EQ(other(), 7);
    }
}

TEST_P(SliderControllerTest, APlainPressAtTheMiddleChangesNothing) {
    const bool boost = GetParam();
    CardEditFixture f;
    // All three numbers are 5, high enough that a stray step of a few units down would be applied
    // and noticed, not refused.
    f.editor->UpdateCard(K::CardVesk(5, 5, 5, false, false, false, false, false, false, false));
    f.app.tap(boost ? "Page/CardEditPanel/Box/ZesileniSlider" : "Page/CardEditPanel/Box/SilaSlider");
    EXPECT_EQ(f.editor->Card().ZakladniSila(), 5);
    EXPECT_EQ(f.editor->Card().Zesileni(), 5);
    EXPECT_EQ(f.slider(boost).GetComponent<engine::Slider>()->value(), SliderController::MID_VALUE);
}

// The lambda gives each run a readable name suffix. GoogleTest requires these suffixes to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(BaseAndBoost, SliderControllerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Zesileni" : "ZakladniSila"; });

}  // namespace
