/*
 * Runs the complete design instead of the record panels alone, to check that board, record panels,
 * store and home page are wired to each other. One test plays a match through the menus and reads
 * the stored document back; the other starts with an unreadable records file and waits for the
 * notice. The store answers on its own time, so both poll with frames and short sleeps up to a
 * limit and then assert the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "board_variant/VeskManager.h"
#include "design/AppDesign.h"
#include "net/DocumentStore.h"
#include "records/CloudStoreManager.h"
#include "records/GameDataManager.h"
#include "shell/NoticeBoard.h"
#include "support/TestApp.h"

namespace {
// The whole app: a match of three rounds on the variant board, then a new match, and the record sent.
TEST(RecordsInApp, NewMatchAfterThreeRoundsSendsTheRecordAndStartsTheNextMatch) {
    TestApp app;
    AppConfig config;
    config.dataDir = app.dataDir();
    BuildAppDesign(app.scene, config);
    app.frames(2);
    app.tap("MenuBar/BtnVesk");
    for (int i = 0; i < 3; ++i) {  // toss, skip the spin, close
        app.tap("Pages/Vesk/CoinPanel");
        app.advance(0.5);
    }
    // The pause after the choice lets the menu move on before the next tap. The first tap opens
    // the sub-menu only while the variant page is already the open one, as it is here from the
    // start of the test.
    auto fromSubMenu = [&](const char* button) {
        app.tap("MenuBar/BtnVesk");  // a second tap on the open page's button opens its sub-menu
        app.tap(std::string("NabidkaVesk/") + button);
        app.advance(0.2);
    };
    fromSubMenu("MenuBtnNoveKolo");
    fromSubMenu("MenuBtnNoveKolo");
    // GameRound counts from zero: two new rounds after the first give 2, the third round.
    ASSERT_EQ(GameDataManager::instance->GameRound(), 2);
    // Starting a new match here must first offer the finished record. The board stays in its third
    // round until that is answered, since its totals are still part of the old match.
    fromSubMenu("BtnNovaHra");
    ASSERT_TRUE(app.at("Pages/Vesk/PanelPotvrzeniOdeslani").activeInHierarchy());
    EXPECT_EQ(VeskManager::instance->ActualGameState(), Konstanty::GameState::THIRD_ROUND)
        << "waits for the answer";

    app.tap("Pages/Vesk/PanelPotvrzeniOdeslani/Box/BtnPoslat");
    app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce1/BtnNG");
    app.tap("Pages/Vesk/PanelVyberFrakce/VyberFrakce2/BtnZA");
    EXPECT_TRUE(app.at("Pages/Vesk/PanelDekovani").activeInHierarchy());
    // The second pick completes the answer, so the board returns to the toss and the record is
    // reset without waiting for the store.
    EXPECT_EQ(VeskManager::instance->ActualGameState(), Konstanty::GameState::COIN_FLIP);
    EXPECT_EQ(GameDataManager::instance->GameRound(), 0) << "the next match has a fresh record";

    // At most 2500 turns of at least 2 ms, so about five seconds or more before giving up. The
    // sleep is needed because frames alone can run through faster than the store can work.
    for (int i = 0; i < 2500 && !app.logged("Updated gamesData"); ++i) {
        app.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(app.logged("Updated gamesData"));
    DocumentStore store;
    // Opened read-only because the app still has the same file in use.
    ASSERT_TRUE(store.Open(DocumentStore::DefaultFile(app.dataDir()), DocumentStore::Mode::ReadOnly));
    auto docs = store.List(CloudStoreManager::kCollection).value();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(*FindStoreField(docs[0].fields, "player1_faction"), StoreValue::Text("NG"));
    EXPECT_EQ(*FindStoreField(docs[0].fields, "player2_faction"), StoreValue::Text("ZA"));
    // No points were scored, but the third round was played: it is stored as 0, unlike the -1 of a
    // round that never took place.
    EXPECT_EQ(*FindStoreField(docs[0].fields, "round3_player1_score"), StoreValue::Integer(0));
    EXPECT_EQ(*FindStoreField(docs[0].fields, "is_timed_game"), StoreValue::Boolean(false));

    app.tap("Pages/Vesk/PanelDekovani/Box/BtnZavrit");
    EXPECT_TRUE(app.at("Pages/Vesk/CoinPanel").activeInHierarchy()) << "the next match begins at its toss";
}

// A damaged records file is kept aside by the store; the player learns of it on the home page.
TEST(RecordsInApp, ADamagedRecordsFileIsToldOnTheHomePage) {
    TestApp app;
    {
        std::ofstream garbage(DocumentStore::DefaultFile(app.dataDir()), std::ios::binary);
        // A SQLite file starts with a fixed header text, which a run of x does not have. It is
        // written before the design is built, so the store meets it on its first opening.
        garbage << std::string(8192, 'x');
    }
    AppConfig config;
    config.dataDir = app.dataDir();
    BuildAppDesign(app.scene, config);
    for (int i = 0; i < 2500 && !app.at("Pages/Home/Notices").activeInHierarchy(); ++i) {
        app.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(app.at("Pages/Home/Notices").activeInHierarchy());
    // Exactly one notice: the same damage must not be told twice.
    ASSERT_EQ(NoticeBoard::instance->notices().size(), 1u);
    EXPECT_EQ(NoticeBoard::instance->notices()[0],
              CloudStoreManager::ProblemText(DocumentStore::Problem::Damaged));
}
}  // namespace
