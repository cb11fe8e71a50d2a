/*
 * Checks the settings, the custom edition and the test flag together, as they act on the same
 * sliders, background list and music source. SettingsFixture wires the sliders' callbacks to
 * NastaveniManager, so setting a slider value runs the same path as a player's move. Flags and
 * lists are changed before app.frames(1), because the components read them at start-up; after it
 * the tests move sliders or call methods and look at the result. A background's colour has to
 * reach the labels, the marked image and the release notes alike.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Konstanty.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "shell/CustomChangesManager.h"
#include "shell/NastaveniManager.h"
#include "shell/PatchController.h"
#include "shell/PatchesDatabaze.h"
#include "shell/TestManager.h"
#include "support/TestApp.h"

namespace {

using Colors = NastaveniManager::Colors;
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};

// Settings with three backgrounds (light, dark, light), two dependent labels, a dependent image, the release
// notes, the custom edition and the test flag. The custom edition's slot may come before the settings'.
struct SettingsFixture {
    TestApp app;
    engine::Object& controllers = app.root().CreateChild("Controllers");
    // These are filled in the constructor body rather than here because the creation order of the
    // first two depends on customFirst. The scene owns the components; the pointers last only as
    // long as app.
    NastaveniManager* settings = nullptr;
    CustomChangesManager* custom = nullptr;
    TestManager* test = nullptr;
    PatchesDatabaze* notes = nullptr;
    engine::Object& background = app.root().CreateChild("Background");
    engine::Object& label1 = app.root().CreateChild("Label1");
    engine::Object& label2 = app.root().CreateChild("Label2");
    engine::Object& mark = app.root().CreateChild("Mark");
    engine::Object& group = app.root().CreateChild("Group");
    engine::Object& notesBox = app.root().CreateChild("Notes");
    engine::Slider& backgroundSlider =
        app.root().CreateChild("BackgroundSlider").AddComponent<engine::Slider>();
    engine::Slider& audioSlider = app.root().CreateChild("AudioSlider").AddComponent<engine::Slider>();
    engine::AudioSource& music = app.root().CreateChild("Music").AddComponent<engine::AudioSource>();

    explicit SettingsFixture(bool customFirst = false) {
        if (customFirst) custom = &controllers.CreateChild("Custom").AddComponent<CustomChangesManager>();
        settings = &controllers.CreateChild("Settings").AddComponent<NastaveniManager>();
        if (!customFirst) custom = &controllers.CreateChild("Custom").AddComponent<CustomChangesManager>();
        test = &controllers.CreateChild("Test").AddComponent<TestManager>();
        notes = &controllers.CreateChild("Patches").AddComponent<PatchesDatabaze>();

        background.AddComponent<engine::Image>().picture = "as designed";
        settings->background = background;
        // The middle entry differs in colour from its neighbours, so each step along the list is
        // visible in the colour as well as in the picture.
        settings->backgrounds = {{"light", Colors::Black}, {"dark", Colors::White}, {"paper", Colors::Black}};
        settings->backgroundSlider = backgroundSlider;
        backgroundSlider.onValueChanged = [this](float) { settings->changeBackground(); };
        backgroundSlider.maxValue = 9;
        // Position 5 and the maximum of 9 lie beyond the three entries, so start-up has to replace
        // both. Setting the value without notifying keeps changeBackground from running before the
        // first frame.
        backgroundSlider.SetValueWithoutNotify(5);  // whatever the design or a former run left
        label1.AddComponent<engine::Text>("a", 40.0f, engine::Color{0.5f, 0.5f, 0.5f, 1});
        label2.AddComponent<engine::Text>("b", 40.0f, engine::Color{0.5f, 0.5f, 0.5f, 1});
        mark.AddComponent<engine::Image>(engine::Color{0.5f, 0.5f, 0.5f, 1});
        // The null entries in this list and the next must be skipped without losing label2, which
        // comes after one.
        settings->textsBackgroungDependent = {label1.GetComponent<engine::Text>(), nullptr,
                                              label2.GetComponent<engine::Text>()};
        settings->objectsBackgrounDependent = {mark, nullptr};
        audioSlider.SetValueWithoutNotify(0.6f);
        audioSlider.onValueChanged = [this](float) { settings->changeAudioVolume(); };
        settings->audioSlider = audioSlider;
        settings->audioSource = music;
        // Slider and source start at the same 0.6, so an ordinary start has nothing to change and
        // a test build has to bring both down.
        music.SetVolume(0.6f);

        custom->zelmariTextGameObject = group.AddComponent<engine::Text>("skupina");
        custom->spaceBackground = {"space", Colors::White};

        notes->container = notesBox;
        notes->patchPrefab = [] {
            // The PatchController's handles are left unset; expectColour finds the title and the
            // text as children 0 and 1, so they must be created in this order.
            auto view = std::make_unique<engine::Object>("Patch");
            view->CreateChild("Name").AddComponent<engine::Text>();
            view->CreateChild("Text").AddComponent<engine::Text>();
            view->AddComponent<PatchController>();
            return view;
        };
    }

    std::string picture() const { return background.GetComponent<engine::Image>()->picture; }
    engine::Color labelColour() const { return label1.GetComponent<engine::Text>()->color; }
    void expectColour(engine::Color c) const {
        EXPECT_EQ(label1.GetComponent<engine::Text>()->color, c);
        EXPECT_EQ(label2.GetComponent<engine::Text>()->color, c);
        EXPECT_EQ(mark.GetComponent<engine::Image>()->color, c);
        // Before the notes are built the box is empty and this loop checks nothing, so a test that
        // relies on it should also check the number of views.
        for (const auto& view : notesBox.children())
            for (size_t k = 0; k < 2; ++k) EXPECT_EQ(view->child(k)->GetComponent<engine::Text>()->color, c);
    }
};

TEST(NastaveniManagerTest, FreshStartShowsBackgroundZeroWithItsColourAndKeepsTheScreenAwakeUntilQuit) {
    SettingsFixture f;
    // White replaces the fixture's black for entry 0, so a start-up that simply assumed black
    // would be noticed.
    f.settings->backgrounds[0].color = Colors::White;
    f.app.frames(1);
    EXPECT_EQ(f.picture(), "light");
    EXPECT_FLOAT_EQ(f.backgroundSlider.minValue, 0);
    // Three entries give the positions 0 to 2.
    EXPECT_FLOAT_EQ(f.backgroundSlider.maxValue, 2);
    EXPECT_FLOAT_EQ(f.backgroundSlider.value(), 0);
    f.expectColour(kWhite);  // the notes take it when they are built
    EXPECT_EQ(f.notesBox.childCount(), 4u);
    EXPECT_TRUE(f.app.platform.keepScreenAwake);
    f.app.scene.NotifyQuit();
    // The screen is released on quitting, not at the end of a frame, so the flag is checked on
    // both sides of NotifyQuit.
    EXPECT_FALSE(f.app.platform.keepScreenAwake);
}

TEST(NastaveniManagerTest, WithoutBackgroundsTheDesignStaysAndTheScreenIsStillKeptAwake) {
    SettingsFixture f;
    f.settings->backgrounds.clear();
    f.app.frames(1);
    EXPECT_EQ(f.picture(), "as designed");
    // With an empty list there is no valid position, so the slider's range and value, the picture
    // and the label colours must stay as the fixture set them.
    EXPECT_FLOAT_EQ(f.backgroundSlider.maxValue, 9);
    EXPECT_FLOAT_EQ(f.backgroundSlider.value(), 5);
    EXPECT_EQ(f.labelColour(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(f.app.platform.keepScreenAwake);
}

TEST(NastaveniManagerTest, SliderValueIsTruncatedToTheEntryAndItsColourReachesEverything) {
    SettingsFixture f;
    f.app.frames(1);
    struct Case {
        float value;
        const char* picture;
        engine::Color colour;
    };
    const Case cases[] = {
        {1.7f, "dark", kWhite}, {0.99f, "light", kBlack}, {2, "paper", kBlack}, {1, "dark", kWhite}};
    for (const auto& c : cases) {
        f.backgroundSlider.SetValue(c.value);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(f.picture(), c.picture);
        f.expectColour(c.colour);
    }
}

TEST(CustomChangesManagerTest, SpaceBackgroundComesFirstAndTheSliderReachesTheWholeListInEitherOrder) {
    // When the settings come first, their slider may already have been set up for three entries by
    // the time the fourth is added, so the maximum must end at 3 in both orders.
    for (bool customFirst : {false, true}) {
        SettingsFixture f(customFirst);
        f.custom->applyChanges = true;
        f.custom->isZelmari = true;
        f.custom->isSpaceBackground = true;
        f.app.frames(1);
        SCOPED_TRACE(customFirst ? "custom edition first" : "settings first");
        // Asserted rather than expected, because the following lines index up to entry 3.
        ASSERT_EQ(f.settings->backgrounds.size(), 4u);
        EXPECT_EQ(f.settings->backgrounds[0].image, "space");
        EXPECT_EQ(f.settings->backgrounds[1].image, "light");
        EXPECT_EQ(f.settings->backgrounds[3].image, "paper");
        EXPECT_FLOAT_EQ(f.backgroundSlider.maxValue, 3);
        EXPECT_EQ(f.group.GetComponent<engine::Text>()->text, "Zelmáři");
        // Moving to the last entry first makes the return to 0 a real change, so the space picture
        // and its white come from the slider and not only from start-up.
        f.backgroundSlider.SetValue(3);
        EXPECT_EQ(f.picture(), "paper");
        f.backgroundSlider.SetValue(0);
        EXPECT_EQ(f.picture(), "space");
        f.expectColour(kWhite);
    }
}

TEST(CustomChangesManagerTest, ChangesAreAppliedOnlyWhenAskedForAndFlagByFlag) {
    struct Case {
        bool apply, zelmari, space;
        const char* group;
        size_t backgrounds;
    };
    // The first case sets both flags but not applyChanges, so the name and the list stay
    // untouched. The other two set one flag each to show that neither change depends on the other.
    const Case cases[] = {{false, true, true, "skupina", 3},
                          {true, false, true, "skupina", 4},
                          {true, true, false, "Zelmáři", 3}};
    for (const auto& c : cases) {
        SettingsFixture f;
        f.custom->applyChanges = c.apply;
        f.custom->isZelmari = c.zelmari;
        f.custom->isSpaceBackground = c.space;
        f.app.frames(1);
        EXPECT_EQ(f.group.GetComponent<engine::Text>()->text, c.group);
        EXPECT_EQ(f.settings->backgrounds.size(), c.backgrounds);
        // The added background goes to the front, so it is also the one shown at start; without it
        // entry 0 is still "light".
        EXPECT_EQ(f.picture(), c.backgrounds == 4 ? "space" : "light");
    }
}

TEST(TestManagerTest, ATestBuildStartsMutedAndTheUserCanRaiseTheVolume) {
    for (bool isTest : {false, true}) {
        SettingsFixture f;
        f.test->isTest = isTest;
        f.app.frames(1);
        // The loop builds a new fixture each time, so instance must refer to the current scene's
        // component and not to the one destroyed with the previous scene. The assertion also
        // protects the call on the next line.
        ASSERT_EQ(TestManager::instance, f.test);
        EXPECT_EQ(TestManager::instance->IsTest(), isTest);
        float expected = isTest ? 0.0f : 0.6f;
        EXPECT_FLOAT_EQ(f.audioSlider.value(), expected);
        EXPECT_FLOAT_EQ(f.music.volume(), expected);
        // Start-up has to pass the volume on to the platform in both cases: 0.6 as designed, or 0
        // in a test build. Muting sets only the starting value, so the move to 0.25 below takes
        // effect in either.
        EXPECT_FLOAT_EQ(f.app.platform.musicVolume, expected);
        f.audioSlider.SetValue(0.25f);
        EXPECT_FLOAT_EQ(f.app.platform.musicVolume, 0.25f);
    }
}

TEST(NastaveniManagerTest, OpensOnlyWebAddresses) {
    SettingsFixture f;
    f.app.frames(1);
    struct Case {
        const char* url;
        bool opened;
    };
    // An address needs http or https at its very beginning, in either letter case, followed by
    // something more. A space or a line break rejects it even when the start is valid.
    const Case cases[] = {
        {"https://www.libsdl.org/", true},
        {"http://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/ --flag", false},
        {"https://example.org/\nsecond", false},
        {"-https://example.org", false},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count below is 0 or 1 for this address alone.
        f.app.platform.openedUrls.clear();
        f.settings->openURL(c.url);
        EXPECT_EQ(f.app.platform.openedUrls.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened && !f.app.platform.openedUrls.empty()) {
            EXPECT_EQ(f.app.platform.openedUrls[0], c.url);
        }
    }
}

}  // namespace
