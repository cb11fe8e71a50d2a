/*
 * Builds and starts the whole app on a test platform, then checks what a player first meets: which
 * page and panels show, what taps on menu and link buttons set off, how the tray's arrows follow
 * scrolling, and whether the background pictures suit their text colour. Each test makes its own
 * AppFixture, and that has to come before the managers' static instances are read. Taps, frames
 * and advanced time then drive the scene, and the assertions read object states and the values
 * recorded by the platform.
 */
#include <gtest/gtest.h>

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "design/AppDesign.h"
#include "design/shell/ShellValues.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "match_aids/CoinFlipManager.h"
#include "shell/MenuManager.h"
#include "shell/NastaveniManager.h"
#include "support/TestApp.h"

namespace {

// The whole design, started.
struct AppFixture {
    TestApp app;
    // The platform's version and the config are filled in before the design is built, and two
    // frames run afterwards, so a test body sees the state after start-up. With testBuild true the
    // version texts gain a suffix and the music is muted.
    explicit AppFixture(bool testBuild) {
        app.platform.version = "2.3.0";
        AppConfig config;
        config.dataDir = app.dataDir();
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        config.testBuild = testBuild;
        BuildAppDesign(app.scene, config);
        app.frames(2);
    }
    // A text's colour wins over an image's when the object has both. The path must name an object
    // with at least one of them, because the image is used without a check.
    engine::Color colour(std::string_view path) {
        engine::Object& o = app.at(path);
        if (auto* t = o.GetComponent<engine::Text>()) return t->color;
        return o.GetComponent<engine::Image>()->color;
    }
};

TEST(ShellStartUpTest, StartUpLeavesHomeOpenCoinPanelsShownEditorAndTrayHiddenAndTheScreenAwake) {
    AppFixture f(false);
    EXPECT_TRUE(f.app.at("Pages/Home").activeSelf());
    for (const char* page :
         {"Kardel", "Vesk", "Turnaj", "Nastaveni", "Informace", "Patches", "Navod", "Testovani"})
        EXPECT_FALSE(f.app.at(std::string("Pages/") + page).activeSelf()) << page;
    EXPECT_EQ(f.colour("MenuBar/BtnHome/Text"), Konstanty::SELECTED_GREEN.ToColor());
    EXPECT_EQ(f.colour("MenuBar/BtnVesk/Mark"), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(f.app.at("Pages/Home/VersionText").GetComponent<engine::Text>()->text, "Verze aplikace 2.3.0");
    EXPECT_EQ(f.colour("Pages/Home/VersionText"), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(f.app.at("Background/TestovaniText1").activeSelf());
    EXPECT_FALSE(f.app.at("Pages/Home/TestovaniText").activeSelf());

    NastaveniManager* settings = NastaveniManager::instance;
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->coinFlipController);
    ASSERT_TRUE(settings->coinFlipControllerKardel);
    // The two boards must not share one controller, or the two activeSelf checks below would look
    // at the same object twice.
    EXPECT_NE(settings->coinFlipController.get(), settings->coinFlipControllerKardel.get());
    EXPECT_TRUE(settings->coinFlipController->object().activeSelf());
    EXPECT_TRUE(settings->coinFlipControllerKardel->object().activeSelf());
    ASSERT_NE(VeskManager::instance, nullptr);
    EXPECT_FALSE(VeskManager::instance->cardEditPanel->activeSelf());
    EXPECT_FALSE(VeskManager::instance->effectsPanel->activeSelf());
    EXPECT_EQ(f.app.at("Background").GetComponent<engine::Image>()->picture,
              ShellValues::backgroundParchment);
    // The slider's value is an index into the backgrounds, so its maximum is the last index: three
    // backgrounds give 2.
    EXPECT_FLOAT_EQ(settings->backgroundSlider->maxValue, settings->backgrounds.size() - 1.0f);
    EXPECT_TRUE(f.app.platform.keepScreenAwake);
    EXPECT_FLOAT_EQ(f.app.platform.musicVolume, ShellValues::startVolume);
    EXPECT_EQ(f.app.platform.playingClip, "theme");
    EXPECT_EQ(f.app.at("Pages/Patches/NotesView/Container").childCount(), 4u);

    // The end-round button of the variant board is the sub-menu's; hiding it refits the sub-menu.
    engine::Object& end = f.app.at("NabidkaVesk/MenuBtnNoveKolo");
    EXPECT_EQ(VeskManager::instance->MenuBtnNoveKolo.get(), &end);
    MenuManager::instance->HideMenuBtn(&end);
    engine::Rect bounds = f.app.at("NabidkaVesk").worldBounds();
    // The height is measured after the button is hidden, and the bottom edge must still meet the
    // top of the menu bar on the 1920-high screen, so the sub-menu shrinks from above.
    EXPECT_FLOAT_EQ(bounds.h, 300);
    EXPECT_FLOAT_EQ(bounds.y + bounds.h, 1920 - ShellValues::menuBarHeight);

    // Quitting has to give back the keep-awake request that start-up made.
    f.app.scene.NotifyQuit();
    EXPECT_FALSE(f.app.platform.keepScreenAwake);
}

TEST(ShellStartUpTest, ATestBuildMarksTheVersionShowsTheTestingLabelsAndMutesTheMusic) {
    AppFixture f(true);
    EXPECT_EQ(f.app.at("Pages/Informace/VersionText").GetComponent<engine::Text>()->text,
              "Verze aplikace 2.3.0 Testování");
    EXPECT_EQ(f.colour("Pages/Informace/VersionText"), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(f.app.at("Background/TestovaniText1").activeSelf());
    EXPECT_TRUE(f.app.at("Background/TestovaniText2").activeSelf());
    EXPECT_TRUE(f.app.at("Pages/Home/TestovaniText").activeSelf());
    // Both the platform's volume and the slider must be 0, so that the settings page shows what is
    // heard.
    EXPECT_FLOAT_EQ(f.app.platform.musicVolume, 0);
    EXPECT_FLOAT_EQ(NastaveniManager::instance->audioSlider->value(), 0);
}

TEST(ShellStartUpTest, OnlyTheVariantPageAsksForADelayedRecount) {
    AppFixture f(false);
    // The count after start-up is the baseline, so routines that are already running do not
    // matter; only the differences are tested.
    size_t idle = f.app.scene.routines().size();
    for (const char* button : {"MenuBar/BtnKardel", "MenuBar/BtnNastaveni", "MenuBar/BtnHome"}) {
        f.app.tap(button);
        EXPECT_EQ(f.app.scene.routines().size(), idle) << button;
    }
    f.app.tap("MenuBar/BtnVesk");
    EXPECT_EQ(f.app.scene.routines().size(), idle + 1);
    // The extra routine must have ended within 0.2 seconds, which brings the count back to the
    // baseline.
    f.app.advance(0.2);
    EXPECT_EQ(f.app.scene.routines().size(), idle);
}

TEST(ShellStartUpTest, LinkButtonsOpenTheirDesignedAddresses) {
    AppFixture f(false);
    f.app.tap("MenuBar/BtnNastaveni");
    f.app.tap("Pages/Nastaveni/BtnLink0");
    f.app.tap("Pages/Nastaveni/BtnLink1");
    // This is an ASSERT because the next lines index both entries; the addresses are recorded in
    // the order of the taps.
    ASSERT_EQ(f.app.platform.openedUrls.size(), 2u);
    EXPECT_EQ(f.app.platform.openedUrls[0], ShellValues::links[0].url);
    EXPECT_EQ(f.app.platform.openedUrls[1], ShellValues::links[1].url);
}

TEST(ShellStartUpTest, EffectsTrayArrowsFollowItsScrolling) {
    AppFixture f(false);
    engine::Object* tray = VeskManager::instance->effectsPanel.get();
    ASSERT_NE(tray, nullptr);
    engine::Object* left = tray->FindChild("SipkaVlevo");
    engine::Object* right = tray->FindChild("SipkaVpravo");
    // Without a left arrow there is nothing to test; the right arrow is taken to exist whenever
    // the left one does.
    if (!left) GTEST_SKIP() << "the tray's content fits it: no arrows";
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    // A negative x moves towards the right end of the content. 150 units leave the tray between
    // its ends, so both arrows show.
    tray->scrollView()->ScrollBy({-150, 0});
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    // A distance far beyond the content's width relies on the scroll view stopping at its end,
    // where only the way back remains.
    tray->scrollView()->ScrollBy({-100000, 0});
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    tray->scrollView()->ScrollBy({100000, 0});
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
}

TEST(ShellStartUpTest, BackgroundPicturesAreGeneratedLightOrDarkAsTheirTextColourNeeds) {
    AppFixture f(false);
    std::vector<NastaveniManager::Background> list = NastaveniManager::instance->backgrounds;
    ASSERT_GE(list.size(), 3u);
    bool anyDark = false;
    for (const auto& entry : list) {
        const engine::Picture& p = engine::PictureLibrary::Get(entry.image);
        ASSERT_GT(p.width, 0) << entry.image;
        double sum = 0;
        // Pixels are four bytes, red, green, blue and alpha, and alpha is left out. The weights
        // add up to 1, so the brightness stays between 0 and 255: a pixel of 100, 50, 20 gives 30
        // + 29.5 + 2.2 = 61.7.
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
            sum += 0.3 * p.rgba[i] + 0.59 * p.rgba[i + 1] + 0.11 * p.rgba[i + 2];
        double mean = sum / (p.width * p.height);
        bool dark = entry.color == NastaveniManager::Colors::White;
        anyDark = anyDark || dark;
        // White text needs a mean below 90 and any other text colour one above 140; a picture
        // between the two fails either way.
        EXPECT_TRUE(dark ? mean < 90 : mean > 140) << entry.image << " mean " << mean;
    }
    EXPECT_TRUE(anyDark);
    // This picture is looked up by its own name, so it is checked even when the settings list does
    // not offer it.
    EXPECT_GT(engine::PictureLibrary::Get(ShellValues::backgroundSpace).width, 0);
}

}  // namespace
