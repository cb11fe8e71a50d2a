// The past matches opened from the home page of the whole app, over the variant board, with the records
// that an earlier run left in the store; closing them takes the player back home unless he went elsewhere.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "design/AppDesign.h"
#include "engine/Text.h"
#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/GameData.h"
#include "shell/MenuManager.h"
#include "support/TestApp.h"

namespace {
const std::string kPanel = "Pages/Vesk/PastMatches";
const std::string kList = kPanel + "/Box/ListView/List";

GameData Match(const char* faction1, const char* faction2, int p1, int p2) {
    GameData d;
    d.date = std::chrono::system_clock::now();
    d.player1_faction = faction1;
    d.player2_faction = faction2;
    d.round1_player1_score = p1;
    d.round1_player2_score = p2;
    d.round2_player1_score = p1;
    d.round2_player2_score = p2;
    d.winner_player = p1 > p2 ? 1 : 2;
    d.winning_faction = p1 > p2 ? faction1 : faction2;
    return d;
}

// The whole app on a data folder whose store already holds two matches: an older one sent, a newer one
// kept on this device only.
struct HomeApp : TestApp {
    HomeApp() {
        {
            DocumentStore store;
            EXPECT_TRUE(store.Open(DocumentStore::DefaultFile(dataDir())));
            EXPECT_TRUE(store.Insert(CloudStoreManager::kCollection, "sent",
                                     ToDocumentFields(Match("MO", "NG", 10, 8)), 1000));
            EXPECT_TRUE(store.MarkUploaded(CloudStoreManager::kCollection, "sent"));
            EXPECT_TRUE(store.Insert(CloudStoreManager::kCollection, "kept",
                                     ToDocumentFields(Match("SK", "ZA", 3, 11)), 2000, /*forUpload=*/false));
        }
        AppConfig config;
        config.dataDir = dataDir();
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(scene, config);
        frames(2);
    }

    std::string text(const std::string& path) { return at(path).GetComponent<engine::Text>()->text; }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    // The store reads on its own thread, so real time must pass.
    bool framesUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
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
    ASSERT_TRUE(app.framesUntil([&] { return app.at(kList).childCount() == 2; }));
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
