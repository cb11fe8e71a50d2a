/*
 * Taps fraction buttons on a page made by the design code and compares what they show in three
 * choice modes, then checks their pictures, colours and texts. Group builds the page and runs two
 * frames before a test acts on it. ExpectLook then compares a snapshot from LookOf with the look
 * expected in that mode, which comes from Plain or Selected, or is written out in place for banned
 * and played buttons. The later tests set a fraction directly, including values outside the enum's
 * handled range, and read the result from the button or icon.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Konstanty.h"
#include "design/tournament/FractionButtonDesign.h"
#include "design/tournament/TournamentPictures.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/Text.h"
#include "support/TestApp.h"
#include "tournament/FractionIconController.h"
#include "tournament/FractionSelectorController.h"

namespace {

using F = Konstanty::Frakce;
using Mode = FractionSelectorController::Function;

// What a button shows: selected, disabled, the three marks (cross, check, circle) and its opacity.
struct Look {
    bool selected, disabled, cross, check, circle;
    // Opacity from 0 to 1, read from the button image's colour and not from the marks.
    float alpha;
};

// The first two values come from the controller's own state and the rest from the objects on
// screen, so a state that changes without its mark, or the reverse, shows up as a difference.
Look LookOf(const FractionSelectorController& b) {
    return {b.IsSelected(),        b.IsDisabled(),         b.cross->activeSelf(),
            b.check->activeSelf(), b.circle->activeSelf(), b.ButtonImage->color.a};
}

// A failure is reported at the line inside this helper, so the text in where is what tells which
// step of the test went wrong.
void ExpectLook(const FractionSelectorController& b, Look want, const std::string& where) {
    Look got = LookOf(b);
    EXPECT_EQ(got.selected, want.selected) << where;
    EXPECT_EQ(got.disabled, want.disabled) << where;
    EXPECT_EQ(got.cross, want.cross) << where;
    EXPECT_EQ(got.check, want.check) << where;
    EXPECT_EQ(got.circle, want.circle) << where;
    EXPECT_FLOAT_EQ(got.alpha, want.alpha) << where;
}

// A group of six buttons of one mode on a real page, tapped through the event system.
struct Group : TestApp {
    std::vector<engine::Ref<FractionSelectorController>> buttons;
    explicit Group(Mode mode) {
        engine::Object& page = root().CreateChild("Page");
        page.Stretch();
        buttons =
            BuildFractionGroup(
                page,
                {.name = "Fractions", .place = kit::Filling({.top = 100}), .function = mode, .columns = 3})
                .buttons;
        frames(2);
    }
    FractionSelectorController& b(size_t i) { return *buttons[i]; }
    // The path uses the button object's own name, so it stays right if the design names its
    // buttons differently. The tap throws when the driver reports an error.
    void tapButton(size_t i) { tap("Page/Fractions/" + b(i).object().name()); }
};

// The plain looks of a mode: a dimmed STANDARD button, a single-choice one at its palette alpha.
float PlainAlpha(Mode m) {
    return m == Mode::STANDARD ? 0.3f : 1.0f;
}
Look Plain(Mode m) {
    return {false, false, false, false, false, PlainAlpha(m)};
}
Look Selected(Mode m) {
    // The mode decides how a selection shows: ONLY_ONE turns on the cross, FOUR_STATE_ONLY_ONE the
    // circle, and STANDARD has no mark but goes from opacity 0.3 to 1.0. The cross also marks a
    // banned button, so in ONLY_ONE only the selected and disabled flags tell the two apart.
    return {true,
            false,
            m == Mode::ONLY_ONE,
            false,
            m == Mode::FOUR_STATE_ONLY_ONE,
            m == Mode::STANDARD ? 1.0f : PlainAlpha(m)};
}

class FractionButtonModes : public ::testing::TestWithParam<Mode> {};

// One sequence runs for the three modes, and each block starts from the state the previous one
// left, so the order of the steps matters. The variable single picks the expectation wherever a
// selection should have cleared another button.
TEST_P(FractionButtonModes, TapsUnselectBanAndPlayByMode) {
    const Mode m = GetParam();
    Group g(m);
    const bool single = m != Mode::STANDARD;
    for (size_t i = 0; i < 6; ++i) ExpectLook(g.b(i), Plain(m), "initial " + std::to_string(i));

    // A tap selects; in a single-choice mode the next selection clears the previous one.
    g.tapButton(0);
    ExpectLook(g.b(0), Selected(m), "first tap");
    g.tapButton(1);
    ExpectLook(g.b(1), Selected(m), "second button");
    // In STANDARD buttons 0 and 1 are now both selected; in the other two modes button 0 has
    // fallen back to plain.
    ExpectLook(g.b(0), single ? Plain(m) : Selected(m), "first after the second");

    // A tap on a selected button unselects it alone.
    g.tapButton(1);
    ExpectLook(g.b(1), Plain(m), "second tapped again");
    ExpectLook(g.b(0), single ? Plain(m) : Selected(m), "first untouched by the unselecting tap");

    // Banned and played buttons ignore taps, selections of others and Unselect, and keep their marks.
    g.tapButton(2);
    // Banning clears the selection made by the tap just before, so the button ends as disabled and
    // not selected, with its cross on.
    g.b(2).SetAsBanned();
    ExpectLook(g.b(2), {false, true, true, false, false, PlainAlpha(m)}, "banned from selected");
    g.tapButton(3);
    g.b(3).SetAsPlayed();
    // The second call must change nothing: a played button stays played and is not toggled back.
    g.b(3).SetAsPlayed();
    ExpectLook(g.b(3), {false, true, false, true, false, PlainAlpha(m)}, "played twice from selected");
    // Disabled buttons must still be reachable for the driver, since tap throws on an error; it is
    // the controller that ignores the tap. Button 4 is then selected to show that a new selection
    // does not clear the marks of 2 and 3 in the single-choice modes.
    g.tapButton(2);
    g.tapButton(3);
    g.tapButton(4);
    g.b(2).Unselect();
    ExpectLook(g.b(2), {false, true, true, false, false, PlainAlpha(m)}, "banned after taps");
    ExpectLook(g.b(3), {false, true, false, true, false, PlainAlpha(m)}, "played after taps");
    ExpectLook(g.b(4), Selected(m), "an enabled button still selects");

    // Initialize brings every state back to plain.
    for (size_t i = 0; i < 6; ++i) {
        // At this point button 2 is banned, 3 is played and 4 is selected, and in STANDARD button
        // 0 is still selected too, so the loop resets different starting states.
        g.b(i).Initialize();
        ExpectLook(g.b(i), Plain(m), "initialized " + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, FractionButtonModes,
                         ::testing::Values(Mode::STANDARD, Mode::ONLY_ONE, Mode::FOUR_STATE_ONLY_ONE),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             // The returned text becomes part of the test's name, where GoogleTest
                             // accepts no spaces or dashes and needs the names to be unique. A
                             // mode added to the list above needs its own case here, or it would
                             // share the name of the default branch.
                             switch (info.param) {
                                 case Mode::STANDARD:
                                     return std::string("Standard");
                                 case Mode::ONLY_ONE:
                                     return std::string("OnlyOne");
                                 default:
                                     return std::string("FourStateOnlyOne");
                             }
                         });

// A plain TEST that shares just the suite name with the parameterized class above: it runs once,
// without the AllModes prefix and without a parameter.
TEST(FractionButtonModes, SeveralStandardButtonsStaySelected) {
    Group g(Mode::STANDARD);
    for (size_t i = 0; i < 4; ++i) g.tapButton(i);
    int selected = 0;
    for (auto& b : g.buttons) selected += b->IsSelected() ? 1 : 0;
    EXPECT_EQ(selected, 4);
}

TEST(FractionButtonLook, EachFactionGetsItsPictureColourAndCode) {
    struct Case {
        F fraction;
        Color32 colour;
        const char* code;
    };
    // The order must match the order in which the group creates its buttons, because case i is
    // compared with button i.
    const Case cases[] = {{F::MO, Konstanty::FRACTION_MO, "MO"}, {F::NG, Konstanty::FRACTION_NG, "NG"},
                          {F::SK, Konstanty::FRACTION_SK, "SK"}, {F::SO, Konstanty::FRACTION_SO, "SO"},
                          {F::ST, Konstanty::FRACTION_ST, "ST"}, {F::ZA, Konstanty::FRACTION_ZA, "ZA"}};
    Group g(Mode::ONLY_ONE);
    FractionSprites sprites = TournamentPictures::Emblems();
    for (size_t i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        FractionSelectorController& b = g.b(i);
        EXPECT_EQ(b.Fraction(), c.fraction);
        EXPECT_EQ(b.ButtonText->text, c.code);
        // This two-argument LookOf is another overload than the helper at the top: it looks up the
        // design's entry for a fraction in the given sprites.
        EXPECT_EQ(b.ButtonImage->picture, LookOf(c.fraction, sprites)->picture);
        engine::Color want = c.colour.ToColor();
        EXPECT_FLOAT_EQ(b.ButtonImage->color.r, want.r) << c.code;
        EXPECT_FLOAT_EQ(b.ButtonImage->color.g, want.g) << c.code;
        EXPECT_FLOAT_EQ(b.ButtonImage->color.b, want.b) << c.code;
        EXPECT_FLOAT_EQ(b.ButtonImage->color.a, 1.0f) << c.code;
    }
}

// The button starts as MO, so whatever Initialize leaves alone still shows MO's values. NONE
// replaces just the text, while the picture and the red channel remain.
TEST(FractionButtonLook, NoneShowsErrorKeepsPictureAndColourAndOutOfRangeChangesNothing) {
    Group g(Mode::STANDARD);
    FractionSelectorController& b = g.b(0);  // MO
    b.fraction = F::NONE;
    b.Initialize();
    EXPECT_EQ(b.ButtonText->text, "Error");
    EXPECT_EQ(b.ButtonImage->picture, TournamentPictures::Emblems().MO_sprite);
    EXPECT_FLOAT_EQ(b.ButtonImage->color.r, Konstanty::FRACTION_MO.ToColor().r);
    EXPECT_FLOAT_EQ(b.ButtonImage->color.a, 0.3f);

    b.fraction = static_cast<F>(7);
    // A marker text that no fraction produces, so that any write to the text by Initialize would
    // be noticed.
    b.ButtonText->text = "kept";
    b.Initialize();
    EXPECT_EQ(b.ButtonText->text, "kept");
    EXPECT_EQ(b.ButtonImage->picture, TournamentPictures::Emblems().MO_sprite);
}

// The icon treats NONE differently from the button: it empties the picture but keeps the last
// colour. The steps build on each other, since SK has to be set first for the later checks to show
// what was kept.
TEST(FractionIcon, SetFractionShowsRemovesOrKeeps) {
    TestApp app;
    engine::Object& page = app.root().CreateChild("Page");
    page.Stretch();
    FractionIconController& icon = BuildFractionIcon(page, "Icon", 300, {0.5f, 0});
    app.frames(1);
    icon.SetFraction(F::SK);
    EXPECT_EQ(icon.ButtonText->text, "SK");
    EXPECT_EQ(icon.ButtonImage->picture, TournamentPictures::Emblems().SK_sprite);
    EXPECT_FLOAT_EQ(icon.ButtonImage->color.b, Konstanty::FRACTION_SK.ToColor().b);
    icon.SetFraction(static_cast<F>(-1));
    EXPECT_EQ(icon.ButtonText->text, "SK");
    EXPECT_EQ(icon.ButtonImage->picture, TournamentPictures::Emblems().SK_sprite);
    icon.SetFraction(F::NONE);
    EXPECT_EQ(icon.ButtonText->text, "Error");
    EXPECT_TRUE(icon.ButtonImage->picture.empty());
    EXPECT_FLOAT_EQ(icon.ButtonImage->color.b, Konstanty::FRACTION_SK.ToColor().b);
}

TEST(FractionPictures, EmblemsAreDistinctAndMarksDrawn) {
    // No app is built in this test, so it registers the pictures itself before looking them up.
    TournamentPictures::Register();
    FractionSprites s = TournamentPictures::Emblems();
    std::vector<std::string> ids = {s.MO_sprite, s.NG_sprite, s.SK_sprite,
                                    s.SO_sprite, s.ST_sprite, s.ZA_sprite};
    // The mark names are string_views, which do not convert to std::string implicitly, so
    // emplace_back constructs the strings.
    for (std::string_view m :
         {TournamentPictures::cross, TournamentPictures::check, TournamentPictures::circle})
        ids.emplace_back(m);
    std::vector<std::vector<std::uint8_t>> seen;
    for (const std::string& id : ids) {
        const engine::Picture& p = engine::PictureLibrary::Get(id);
        ASSERT_GT(p.width, 0) << id;
        size_t covered = 0;
        // Pixels take four bytes with the opacity last, hence the start at 3 and the step of 4. In
        // a picture of 100 by 100 pixels, 2500 pixels with an opacity above 128 give a share of
        // 0.25, which lies within the limits of 0.1 and 0.8.
        for (size_t i = 3; i < p.rgba.size(); i += 4) covered += p.rgba[i] > 128 ? 1 : 0;
        double share = static_cast<double>(covered) / (p.rgba.size() / 4);
        EXPECT_GT(share, 0.1) << id << " is hardly drawn";
        EXPECT_LT(share, 0.8) << id << " fills its square";
        // Each picture is compared with those before it, so the nine pictures are checked in 36
        // pairs.
        for (auto& other : seen) EXPECT_NE(other, p.rgba) << id;
        seen.push_back(p.rgba);
    }
}

}  // namespace
