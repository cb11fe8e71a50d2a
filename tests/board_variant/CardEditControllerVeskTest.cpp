/*
 * Drives the card editor panel through its own calls and through simulated pointer input, then
 * compares the stored card with what the panel shows. A card goes in through UpdateCard, is
 * changed by toggles, sliders or direct steps, and is read back with Card(), while texts and
 * colours are read from the objects under Page/CardEditPanel/Box. The later tests turn the panel
 * with SetOrientation for the player across the table and measure positions on the screen, so they
 * run a frame after a change before measuring a slider or the help list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardEditTestFixture.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

using K = Konstanty;

// The named object must carry a Text component, as the result of GetComponent is used without a
// check. The first part of the path is a std::string because two plain C strings can't be joined
// with +.
std::string Shown(CardEditFixture& f, const char* label) {
    return f.app.at(std::string("Page/CardEditPanel/Box/") + label).GetComponent<engine::Text>()->text;
}

TEST(CardEditControllerVesk, LoadsTheWholeRecordAndShowsIt) {
    CardEditFixture f;
    // The three numbers are base strength, strength and boost, followed by the seven flags in the
    // order of the toggle table below. The 7 and 9 differ on purpose: SilaText must show the base
    // strength 7, although Sila() returns 9.
    K::CardVesk c(7, 9, 3, true, false, true, false, false, true, false);
    f.editor->UpdateCard(c);
    EXPECT_TRUE(f.editor->Card().CompareValues(c));
    EXPECT_EQ(f.editor->Card().Sila(), 9);
    EXPECT_EQ(Shown(f, "SilaText"), "7");
    EXPECT_EQ(Shown(f, "ZesileniText"), "3");
    EXPECT_EQ(f.toggleColour("Stit"), K::GOLD.ToColor());
    EXPECT_EQ(f.toggleColour("PevnePouto"), K::BLACK.ToColor());
    EXPECT_EQ(f.toggleColour("Pivo"), K::SELECTED_GREEN.ToColor());
    EXPECT_EQ(f.toggleColour("Demotivace"), K::SELECTED_GREEN.ToColor());
    EXPECT_EQ(f.toggleColour("Quen"), K::BLACK.ToColor());

    // A second card replaces every field, the clear ones included.
    f.editor->UpdateCard(K::CardVesk{});
    EXPECT_EQ(Shown(f, "SilaText"), "0");
    EXPECT_EQ(f.toggleColour("Stit"), K::GRAY.ToColor());
    EXPECT_EQ(f.toggleColour("Pivo"), K::BLACK.ToColor());
}

struct ToggleCase {
    const char* toggle;
    // A pointer to the flag's getter lets one loop check all the toggles. The call needs its outer
    // parentheses, as in (card.*flag)(), because the call binds tighter than the .* operator.
    bool (K::CardVesk::*flag)() const;
    Color32 on, off;
};

TEST(CardEditControllerVesk, EachToggleFlipsOnlyItsFlagAndColour) {
    const ToggleCase cases[] = {
        {"Stit", &K::CardVesk::Stit, K::GOLD, K::GRAY},
        {"PevnePouto", &K::CardVesk::PevnePouto, K::SELECTED_GREEN, K::BLACK},
        {"Pivo", &K::CardVesk::Pivo, K::SELECTED_GREEN, K::BLACK},
        {"Povzbuzeni", &K::CardVesk::Povzbuzeni, K::SELECTED_GREEN, K::BLACK},
        {"Imunita", &K::CardVesk::Imunita, K::SELECTED_GREEN, K::BLACK},
        {"Demotivace", &K::CardVesk::Demotivace, K::SELECTED_GREEN, K::BLACK},
        {"Quen", &K::CardVesk::Quen, K::SELECTED_GREEN, K::BLACK},
    };
    CardEditFixture f;
    f.editor->UpdateCard(K::CardVesk(4, 4, 1, false, false, false, false, false, false, false));
    // Nothing is switched off in this loop, so the flags pile up: after the third tap Stit,
    // PevnePouto and Pivo are all set. The comparison with a full card after the loop relies on
    // that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        f.app.tap(std::string("Page/CardEditPanel/Box/") + c.toggle);
        EXPECT_TRUE((f.editor->Card().*c.flag)());
        EXPECT_EQ(f.toggleColour(c.toggle), c.on.ToColor());
    }
    // All seven at once: no flag switched another off, numbers untouched.
    K::CardVesk all(4, 4, 1, true, true, true, true, true, true, true);
    EXPECT_TRUE(f.editor->Card().CompareValues(all));
    // The second tap on a toggle must clear its flag. Stit goes back to gray, the other six to
    // black.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        f.app.tap(std::string("Page/CardEditPanel/Box/") + c.toggle);
        EXPECT_FALSE((f.editor->Card().*c.flag)());
        EXPECT_EQ(f.toggleColour(c.toggle), c.off.ToColor());
    }
}

TEST(CardEditControllerVesk, NumbersNeverGoNegative) {
    CardEditFixture f;
    f.editor->UpdateCard(K::CardVesk(2, 2, 1, false, false, false, false, false, false, false));
    // Despite its name, setZakladniSila takes a step and not a new value. A step that would end
    // below zero is refused as a whole instead of being cut to zero: 2 - 3 leaves 2, and the boost
    // 1 - 2 leaves 1.
    f.editor->setZakladniSila(-3);
    f.editor->addZesileni(-2);
    EXPECT_EQ(f.editor->Card().ZakladniSila(), 2);
    EXPECT_EQ(f.editor->Card().Zesileni(), 1);
    EXPECT_EQ(Shown(f, "SilaText"), "2");
    // Ending exactly at zero is allowed: 2 - 2 gives 0. The boost then goes from 1 to 41.
    f.editor->setZakladniSila(-2);
    f.editor->addZesileni(40);  // no upper bound
    EXPECT_EQ(f.editor->Card().ZakladniSila(), 0);
    EXPECT_EQ(f.editor->Card().Zesileni(), 41);
    EXPECT_EQ(Shown(f, "SilaText"), "0");
    EXPECT_EQ(Shown(f, "ZesileniText"), "41");
}

TEST(CardEditControllerVesk, TurnsForTheFarPlayerAndBackAbsolutely) {
    CardEditFixture f;
    engine::Object& panel = f.editor->object();
    engine::Rect before = panel.worldBounds();
    struct Case {
        int row;
        float panel, mask, content;
    };
    // The order matters: rows 4 and 5 follow each other, so a turn added to the current one would
    // give 360 instead of 180 on the second call. Row 3 comes between two near rows to check the
    // way there and back again.
    const Case cases[] = {{4, 180, 0, 180}, {5, 180, 0, 180}, {1, 0, 0, 0}, {3, 180, 0, 180}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        f.editor->SetOrientation(c.row);
        // Brings an angle into the range from 0 up to 360, so that -180 and 180 count as the same
        // turn: -180 + 360 = 180.
        auto screen = [](float deg) { return std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f); };
        EXPECT_NEAR(screen(panel.worldRotationZ()), c.panel, 0.01);
        // The mask stays upright on the screen while the panel around it and the list inside it
        // are turned by 180 degrees.
        EXPECT_NEAR(screen(f.editor->effectScrollMaskGameObject->worldRotationZ()), c.mask, 0.01);
        EXPECT_NEAR(screen(f.editor->effectScrollGameObject->worldRotationZ()), c.content, 0.01);
        EXPECT_EQ(panel.worldBounds(), before);  // turned in place, still on the page
    }
}

TEST(CardEditControllerVesk, TurnedSliderFollowsTheFarPlayersHand) {
    CardEditFixture f;
    f.editor->SetOrientation(4);
    f.app.frames(1);
    // Starts at base strength 3. The drag from slider value 12 to 14 is a step of +2, hence the 5
    // at the end.
    f.editor->UpdateCard(K::CardVesk(3, 3, 0, false, false, false, false, false, false, false));
    // For player 2 across the table, "more" lies at the left edge of the screen.
    engine::Vec2 mid = f.pointFor(false, 12), more = f.pointFor(false, 14);
    EXPECT_LT(more.x, mid.x);
    f.app.pointerDown(mid);
    f.app.pointerMove(more);
    f.app.pointerUp(more);
    EXPECT_EQ(f.editor->Card().ZakladniSila(), 5);
}

// Opened for either player, the help list starts at its first line, at the reader's own top edge of the mask,
// and every line is either wholly inside the mask or wholly outside it, at the start as at the end of the
// list.
TEST(CardEditControllerVesk, HelpListOpensAtItsFirstLineWholeLinesForBothPlayers) {
    CardEditFixture f;
    engine::Object& mask = *f.editor->effectScrollMaskGameObject;
    engine::Object& content = *f.editor->effectScrollGameObject;
    const size_t count = content.childCount();
    // The mask holds four lines, so the list needs more than four for its end to differ from its
    // start.
    ASSERT_GT(count, 4u);
    // The lines wholly inside the mask, in list order; fails on a line cut by the mask's edge.
    auto shownLines = [&] {
        const engine::Rect m = mask.worldBounds();
        std::vector<size_t> shown;
        for (size_t i = 0; i < count; ++i) {
            const engine::Rect r = content.child(i)->worldBounds();
            // Top and bottom of the part that line and mask share. A line from 90 to 120 under a
            // mask starting at 100 shares 20 of its 30 units and fails; a line fully outside gives
            // zero or a negative height and passes.
            const float top = std::max(r.y, m.y), bottom = std::min(r.y + r.h, m.y + m.h);
            if (bottom - top >= r.h - 0.01f)
                shown.push_back(i);
            else
                EXPECT_LE(bottom - top, 0.01f) << "line " << i << " is cut by the mask";
        }
        return shown;
    };
    struct Case {
        int row;
        bool turned;
    };
    // The players alternate, and each round leaves the list scrolled to its end. The next
    // UpdateCard therefore has to rewind it as well as suit the new orientation.
    for (const Case c : {Case{1, false}, Case{4, true}, Case{0, false}, Case{5, true}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        f.editor->SetOrientation(c.row);
        f.editor->UpdateCard(K::CardVesk{});
        f.app.frames(1);
        EXPECT_EQ(shownLines(), (std::vector<size_t>{0, 1, 2, 3}));
        const engine::Rect m = mask.worldBounds(), first = content.child(0)->worldBounds();
        if (c.turned)  // player 2 reads from the screen's bottom edge of the mask up
            EXPECT_NEAR(first.y + first.h, m.y + m.h, 0.01f);
        else
            EXPECT_NEAR(first.y, m.y, 0.01f);

        // Scrolled on by the reader as far as it goes: the last lines, whole.
        f.app.scene.events().Wheel(m.Center(), {0, c.turned ? 2000.0f : -2000.0f});
        f.app.frames(1);
        EXPECT_EQ(shownLines(), (std::vector<size_t>{count - 4, count - 3, count - 2, count - 1}));
    }
}

TEST(CardEditControllerVesk, EffectPanelStartsScrolledBackOnEveryOpening) {
    CardEditFixture f;
    f.editor->UpdateCard(K::CardVesk{});
    engine::Object& effectPanel = *f.editor->effectPanelGameObject;
    engine::Vec3 start = effectPanel.localPosition();
    EXPECT_EQ(f.editor->effectPanelStartPosition, start);

    engine::Vec2 inside = f.editor->effectScrollMaskGameObject->worldBounds().Center();
    f.app.scene.events().Wheel(inside, {0, -200});
    f.app.frames(1);
    // Without a real scroll here, the final comparison would pass even if UpdateCard reset
    // nothing.
    ASSERT_NE(effectPanel.localPosition(), start) << "the effect panel should scroll";

    f.editor->UpdateCard(K::CardVesk(2, 2, 0, false, false, false, false, false, false, false));
    EXPECT_EQ(effectPanel.localPosition(), start);
}

}  // namespace
