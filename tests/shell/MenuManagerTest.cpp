/*
 * Drives MenuManager through a small hand-built scene and checks which pages, sub-menus and button
 * colours result. MenuFixture fills the manager's page list before a frame runs; the first
 * app.frames(1) performs the start-up that opens Home, and the tests then call the menu's methods
 * directly. The page records hold handles into the scene, so a test can read an outcome either
 * from the record or from the object itself. Screen positions use a y that grows downwards on a
 * screen 1920 high.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Konstanty.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/MenuManager.h"
#include "shell/TestManager.h"
#include "support/TestApp.h"

namespace {

using Pages = MenuManager::Pages;
const engine::Color kGreen = Konstanty::SELECTED_GREEN.ToColor();
const engine::Color kWhite{1, 1, 1, 1};

// Four page records: Home (no sub-menu, text only), Kardel (sub-menu, image only), Vesk (everything),
// Turnaj (page only). The Vesk sub-menu holds three buttons, the last hidden.
struct MenuFixture {
    // Members are initialised in declaration order: app must stay first because the references
    // below point into its scene, and controllers must precede the two components created under
    // it.
    TestApp app;
    engine::Object& controllers = app.root().CreateChild("Controllers");
    TestManager& test = controllers.CreateChild("TestManager").AddComponent<TestManager>();
    MenuManager& menu = controllers.CreateChild("MenuManager").AddComponent<MenuManager>();
    engine::Object& pages = app.root().CreateChild("Pages");
    engine::Object& bar = app.root().CreateChild("Bar");
    engine::Object& version1 = app.root().CreateChild("Version1");
    engine::Object& version2 = app.root().CreateChild("Version2");
    engine::Object* veskMenu = nullptr;
    engine::Object* kardelMenu = nullptr;

    MenuFixture() {
        app.platform.version = "2.2.7";
        // The null entry between the two labels makes start-up step over an unassigned slot and
        // still write the label after it.
        menu.textsApplicationVersion = {version1.AddComponent<engine::Text>("old"), nullptr,
                                        version2.AddComponent<engine::Text>("old")};
        Add(Pages::Home, false, false, true);
        Add(Pages::Kardel, true, true, false);
        Add(Pages::Vesk, true, true, true);
        Add(Pages::Turnaj, false, false, false);
        // These lookups work only after the Add calls above, which create the sub-menus. The
        // suffix is the page's numeric value, so Vesk is 2 and Kardel is 1; renumbering Pages
        // breaks these two names.
        veskMenu = app.root().FindChild("Nabidka2");
        kardelMenu = app.root().FindChild("Nabidka1");
        for (int i = 0; i < 3; ++i) veskMenu->CreateChild("Btn" + std::to_string(i));
        veskMenu->child(2)->SetActive(false);
    }

    // Builds one page with its bar button and registers the record. The flags decide which
    // optional handles are filled; those left out stay empty, so the menu has to cope with pages
    // that lack an image, a text or a sub-menu. Sub-menus start hidden, which lets a test see when
    // one is opened.
    void Add(Pages type, bool subMenu, bool image, bool text) {
        std::string id = std::to_string(static_cast<int>(type));
        MenuManager::Page record;
        record.type = type;
        record.pageGO = pages.CreateChild("Page" + id);
        if (subMenu) {
            engine::Object& nabidka = app.root().CreateChild("Nabidka" + id);
            nabidka.SetActive(false);
            record.nabidkaGO = nabidka;
        }
        engine::Object& button = bar.CreateChild("Btn" + id);
        if (image) record.menuButtonImage = button.AddComponent<engine::Image>();
        if (text) record.menuButtonText = button.CreateChild("Text").AddComponent<engine::Text>();
        menu.pages.push_back(record);
    }
    // Dereferences the lookup directly, so it may only be asked for pages that the constructor
    // added.
    engine::Object& page(Pages p) { return *pages.FindChild("Page" + std::to_string(static_cast<int>(p))); }
    MenuManager::Page record(Pages p) { return menu.getPage(p); }
};

TEST(MenuManagerTest, StartUpWritesTheVersionLabelsAndOpensHome) {
    struct Case {
        bool isTest;
        const char* text;
        engine::Color colour;
    };
    const Case cases[] = {{false, "Verze aplikace 2.2.7", {0, 0, 0, 1}},
                          {true, "Verze aplikace 2.2.7 Testování", {1, 0, 0, 1}}};
    for (const auto& c : cases) {
        MenuFixture f;
        f.test.isTest = c.isTest;
        // Before the first frame the current page is Kardel rather than Home, so opening Home at
        // start-up counts as a change of page and not as a second tap on the open one.
        EXPECT_EQ(f.menu.currentPage, Pages::Kardel);
        f.app.frames(1);
        for (engine::Object* label : {&f.version1, &f.version2}) {
            EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.text);
            EXPECT_EQ(label->GetComponent<engine::Text>()->color, c.colour);
        }
        EXPECT_EQ(f.menu.currentPage, Pages::Home);
        EXPECT_TRUE(f.page(Pages::Home).activeSelf());
        for (Pages p : {Pages::Kardel, Pages::Vesk, Pages::Turnaj}) EXPECT_FALSE(f.page(p).activeSelf());
        EXPECT_EQ(f.record(Pages::Home).menuButtonText->color, kGreen);
        EXPECT_EQ(f.record(Pages::Kardel).menuButtonImage->color, kWhite);
        EXPECT_EQ(f.record(Pages::Vesk).menuButtonImage->color, kWhite);
        EXPECT_EQ(f.record(Pages::Vesk).menuButtonText->color, kWhite);
        EXPECT_FALSE(f.veskMenu->activeSelf());  // the first call opened Home, not a sub-menu
        EXPECT_FALSE(f.kardelMenu->activeSelf());
    }
}

TEST(MenuManagerTest, SecondTapOpensTheSubMenuAndSwitchingLeavesItAsItWas) {
    MenuFixture f;
    f.app.frames(1);
    f.menu.BtnChangePage(Pages::Vesk);
    EXPECT_TRUE(f.page(Pages::Vesk).activeSelf());
    EXPECT_FALSE(f.veskMenu->activeSelf());
    EXPECT_EQ(f.record(Pages::Vesk).menuButtonImage->color, kGreen);
    EXPECT_EQ(f.record(Pages::Vesk).menuButtonText->color, kGreen);
    EXPECT_EQ(f.record(Pages::Home).menuButtonText->color, kWhite);

    f.menu.BtnChangePage(Pages::Vesk);
    // A third tap on the same page must leave the sub-menu open: repeated taps show it, they do
    // not toggle it.
    f.menu.BtnChangePage(Pages::Vesk);
    EXPECT_TRUE(f.veskMenu->activeSelf());
    EXPECT_TRUE(f.page(Pages::Vesk).activeSelf());

    f.menu.BtnChangePage(Pages::Turnaj);  // a page without button parts or sub-menu still opens
    EXPECT_TRUE(f.page(Pages::Turnaj).activeSelf());
    EXPECT_FALSE(f.page(Pages::Vesk).activeSelf());
    EXPECT_TRUE(f.veskMenu->activeSelf());
    EXPECT_FALSE(f.kardelMenu->activeSelf());
    EXPECT_EQ(f.record(Pages::Vesk).menuButtonText->color, kWhite);

    // Changing the page did not close the Vesk sub-menu, so it takes this explicit call to hide
    // it.
    f.menu.hideNabidky();
    EXPECT_FALSE(f.veskMenu->activeSelf());
    f.menu.BtnChangePage(Pages::Turnaj);  // the open page without a sub-menu: nothing happens
    EXPECT_TRUE(f.page(Pages::Turnaj).activeSelf());
}

TEST(MenuManagerTest, APageWithoutARecordHidesAllAndShowsNone) {
    MenuFixture f;
    f.app.frames(1);
    // Patches has no record in the fixture. The current page still changes, the old page closes
    // and its button turns white again, but there is nothing to show in its place.
    f.menu.BtnChangePage(Pages::Patches);
    EXPECT_EQ(f.menu.currentPage, Pages::Patches);
    for (Pages p : {Pages::Home, Pages::Kardel, Pages::Vesk, Pages::Turnaj})
        EXPECT_FALSE(f.page(p).activeSelf());
    EXPECT_EQ(f.record(Pages::Home).menuButtonText->color, kWhite);
    // The missing record reads as an empty Home record.
    MenuManager::Page missing = f.menu.getPage(Pages::Testovani);
    EXPECT_FALSE(missing.pageGO);
    EXPECT_FALSE(missing.nabidkaGO);
    EXPECT_EQ(missing.type, Pages::Home);
}

TEST(MenuManagerTest, ShowingAndHidingASubMenuButtonRefitsTheSubMenu) {
    MenuFixture f;
    f.app.frames(1);
    engine::Object& third = *f.veskMenu->child(2);
    f.veskMenu->SetAnchors({0, 0}, {0, 0});
    f.veskMenu->SetLocalPosition({300, 10, 4});
    // The height of 1 is deliberately wrong, so the expected height can only come from the refit.
    // The x of 300, the z of 4 and the width of 620 must survive it.
    f.veskMenu->SetSize({620, 1});

    f.menu.ShowMenuBtn(&third);
    EXPECT_TRUE(third.activeSelf());
    // 375 above the screen's bottom edge is 1920 - 375 in our downward y.
    EXPECT_EQ(f.veskMenu->worldPosition(), (engine::Vec3{300, 1920 - 375, 4}));
    // Each visible button adds 150 to the height and the lower edge stays 150 above the screen's
    // bottom. Three buttons give 3 * 150 = 450 with the centre at 150 + 225 = 375; two give 300
    // with the centre at 150 + 150 = 300.
    EXPECT_EQ(f.veskMenu->size(), (engine::Vec2{620, 450}));
    EXPECT_FLOAT_EQ(f.veskMenu->worldBounds().y + f.veskMenu->worldBounds().h, 1920 - 150);

    f.menu.HideMenuBtn(&third);
    EXPECT_FALSE(third.activeSelf());
    EXPECT_EQ(f.veskMenu->worldPosition(), (engine::Vec3{300, 1920 - 300, 4}));
    EXPECT_EQ(f.veskMenu->size(), (engine::Vec2{620, 300}));
}

TEST(MenuManagerTest, ActiveChildCountCountsOwnFlagsAndReportsMissingObjects) {
    MenuFixture f;
    f.app.frames(1);
    f.veskMenu->SetActive(false);  // the parent's own state does not matter
    EXPECT_EQ(f.menu.GetActiveChildCount(f.veskMenu->child(0)), 2);
    // The argument only leads to its parent, whose active children are counted. Asking through the
    // hidden third button therefore gives the same 2 as asking through a visible one.
    EXPECT_EQ(f.menu.GetActiveChildCount(f.veskMenu->child(2)), 2);

    EXPECT_EQ(f.menu.GetActiveChildCount(nullptr), -1);
    EXPECT_EQ(f.app.platform.log.back().level, engine::LogLevel::Error);
    EXPECT_EQ(f.app.platform.log.back().message, "GameObject is null!");
    // The root has no parent to count in. The result is -1 as for null, so only the log level and
    // message tell the two cases apart.
    EXPECT_EQ(f.menu.GetActiveChildCount(&f.app.root()), -1);
    EXPECT_EQ(f.app.platform.log.back().level, engine::LogLevel::Warning);
    EXPECT_EQ(f.app.platform.log.back().message, "This GameObject has no parent.");
}

TEST(MenuManagerTest, TournamentConfirmationClosesTheSubMenus) {
    MenuFixture f;
    engine::Object& confirmation = f.app.root().CreateChild("Confirmation");
    confirmation.SetActive(false);
    f.menu.turnajConfirmation = confirmation;
    f.app.frames(1);
    // Opened directly after start-up, so the check below proves that showing the confirmation
    // closes it.
    f.veskMenu->SetActive(true);
    f.menu.ShowTurnajConfirmation();
    EXPECT_TRUE(confirmation.activeSelf());
    EXPECT_FALSE(f.veskMenu->activeSelf());
    f.menu.HideTurnajConfirmation();
    EXPECT_FALSE(confirmation.activeSelf());
}

}  // namespace
