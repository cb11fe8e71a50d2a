// The past matches opened from the home page of the whole app, over the variant board, with the records
// that an earlier run left in the store; closing them takes the player back home unless he went elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/AppDesign.h"
#include "engine/Text.h"
#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/RecordsFixture.h"
#include "shell/MenuManager.h"
#include "support/LocalHttpServer.h"  // FramesUntil

namespace {
const std::string kPanel = "Pages/Vesk/PastMatches";
const std::string kList = kPanel + "/Box/ListView/List";

// The whole app on a data folder whose store already holds two matches: an older one sent, a newer one
// kept on this device only.
struct HomeApp : TestApp {
    HomeApp() {
        {
            DocumentStore store;
            EXPECT_TRUE(store.Open(DocumentStore::DefaultFile(dataDir())));
            EXPECT_TRUE(store.Insert(CloudStoreManager::kCollection, "sent",
                                     ToDocumentFields(PastMatchRecord("MO", "NG", 10, 8)), 1000));
            EXPECT_TRUE(store.MarkUploaded(CloudStoreManager::kCollection, "sent"));
            EXPECT_TRUE(store.Insert(CloudStoreManager::kCollection, "kept",
                                     ToDocumentFields(PastMatchRecord("SK", "ZA", 3, 11)), 2000,
                                     /*forUpload=*/false));
        }
        AppConfig config;
        config.dataDir = dataDir();
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(scene, config);
        frames(2);
    }

    std::string text(const std::string& path) { return at(path).GetComponent<engine::Text>()->text; }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
};

TEST(PastMatchesFromHome, ListTheStoredMatchesOverTheBoardAndCloseBackHome) {
    HomeApp app;
    // The board's sub-menu left open on an earlier visit must not cover the panel.
    app.tap("MenuBar/BtnVesk");
    app.tap("MenuBar/BtnVesk");
    app.tap("MenuBar/BtnHome");
    ASSERT_TRUE(app.shown("NabidkaVesk"));

    app.tap("Pages/Home/BtnZapasy");
    EXPECT_TRUE(app.shown(kPanel));
    EXPECT_FALSE(app.shown("Pages/Home"));
    EXPECT_FALSE(app.shown("NabidkaVesk"));
    EXPECT_EQ(MenuManager::instance->currentPage, MenuManager::Pages::Vesk) << "the bar marks the board";
    ASSERT_TRUE(FramesUntil(app, [&] { return app.at(kList).childCount() == 2; }));
    EXPECT_EQ(app.text(kList + "/Entry[0]/Details"), "3 : 11, 3 : 11  ·  vyhrál hráč 2 (ZA)");
    EXPECT_EQ(app.text(kList + "/Entry[0]/Upload"), "Jen v tomto zařízení");
    EXPECT_EQ(app.text(kList + "/Entry[1]/Details"), "10 : 8, 10 : 8  ·  vyhrál hráč 1 (MO)");
    EXPECT_EQ(app.text(kList + "/Entry[1]/Upload"), "Odesláno");

    app.tap(kPanel + "/Box/BtnZavrit");
    EXPECT_FALSE(app.shown(kPanel));
    EXPECT_TRUE(app.shown("Pages/Home"));
    EXPECT_FALSE(app.shown("Pages/Vesk"));
    EXPECT_EQ(MenuManager::instance->currentPage, MenuManager::Pages::Home);
}

// A player who went to another page with the panel open and came back to the board by the menu bar is
// where he chose to be: closing leaves him on the board.
struct Detour {
    const char* name;
    std::vector<std::string> taps;  // between the home page's button and the panel's close button
};
void PrintTo(const Detour& d, std::ostream* os) {
    *os << d.name;
}
class PastMatchesAfterADetour : public testing::TestWithParam<Detour> {};

TEST_P(PastMatchesAfterADetour, CloseOnTheBoard) {
    HomeApp app;
    app.tap("Pages/Home/BtnZapasy");
    for (const std::string& path : GetParam().taps) app.tap(path);
    ASSERT_TRUE(app.shown(kPanel));
    app.tap(kPanel + "/Box/BtnZavrit");
    EXPECT_TRUE(app.shown("Pages/Vesk"));
    EXPECT_FALSE(app.shown("Pages/Home"));
    EXPECT_EQ(MenuManager::instance->currentPage, MenuManager::Pages::Vesk);
}

const Detour kDetours[] = {
    {"ThroughTheSettings", {"MenuBar/BtnNastaveni", "MenuBar/BtnVesk"}},
    {"ThroughTheHomePage", {"MenuBar/BtnHome", "MenuBar/BtnVesk"}},
};
INSTANTIATE_TEST_SUITE_P(Records, PastMatchesAfterADetour, testing::ValuesIn(kDetours),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
