#include <gtest/gtest.h>

#include <functional>

#include "KardelBoardFixture.h"
#include "design/AppDesign.h"
#include "shell/MenuManager.h"

// A new game from the page's sub-menu, and the references that it and clear weather leave stale: the card
// under an open editor, a delete that comes after the card has gone, a tap on an effect that has gone.
namespace {

using F = KardelBoardFixture;

// The whole app on the null platform, on the classic page after its coin toss.
struct KardelApp {
    TestApp app;
    KardelManager* manager = nullptr;

    KardelApp() {
        AppConfig config;
        config.dataDir = app.dataDir();
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";  // nothing listens there
        BuildAppDesign(app.scene, config);
        app.frames(1);
        manager = KardelManager::instance;
        app.tap("MenuBar/BtnKardel");
        for (int i = 0; i < 4 && app.at("Pages/Kardel/CoinPanel").activeInHierarchy(); ++i) {
            app.tap("Pages/Kardel/CoinPanel");
            app.advance(6);
        }
    }
    void drop(const char* item, int row) { app.drag(F::Tray(item), F::RowPath(row) + "/DropArea"); }
    void newGameFromSubMenu() {
        if (!app.at("NabidkaKardel").activeInHierarchy()) app.tap("MenuBar/BtnKardel");
        app.tap("NabidkaKardel/BtnNovaHra");
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (int r = 0; r < 6; ++r) out.push_back(manager->rowsText[r]->text);
        out.push_back(manager->p1Sum->text);
        out.push_back(manager->p2Sum->text);
        return out;
    }
    size_t objectsOnBoard() {
        size_t n = 0;
        for (int r = 0; r < 6; ++r) n += manager->rows[r]->childCount() + manager->effects[r]->childCount();
        return n;
    }
    bool editorOpen() { return manager->cardEditPanel->activeSelf(); }
};

const std::vector<std::string> kZeros(8, "0");

TEST(KardelNewGame, ClearsTheBoardRecountsLaterAndClosesTheSubMenus) {
    KardelApp a;
    ASSERT_FALSE(a.app.at("Pages/Kardel/CoinPanel").activeInHierarchy());
    a.drop("Roh", 2);
    a.drop("Pocasi", 4);
    a.drop("NovaKarta", 2);
    a.app.tap(F::Editor("Step3"));
    a.app.tap(F::Editor("Potvrdit"));
    a.drop("NovaKarta", 5);
    a.app.tap(F::Editor("Step2"));
    a.app.tap(F::Editor("Potvrdit"));
    ASSERT_EQ(a.labels(), (std::vector<std::string>{"0", "0", "10", "0", "0", "1", "10", "1"}));

    a.app.tap("MenuBar/BtnVesk");
    a.app.tap("MenuBar/BtnVesk");  // the variant page's sub-menu stays open across the page switch
    a.app.tap("MenuBar/BtnKardel");
    a.app.tap("MenuBar/BtnKardel");
    ASSERT_TRUE(a.app.at("NabidkaKardel").activeInHierarchy());
    ASSERT_TRUE(a.app.at("NabidkaVesk").activeSelf());
    a.app.tap("NabidkaKardel/BtnNovaHra");
    EXPECT_EQ(a.objectsOnBoard(), 0u);
    EXPECT_FALSE(a.app.at("NabidkaKardel").activeSelf());
    EXPECT_FALSE(a.app.at("NabidkaVesk").activeSelf());
    EXPECT_EQ(a.labels()[2], "10") << "recounted 0.1 s later";
    a.app.advance(0.11);
    EXPECT_EQ(a.labels(), kZeros);
}

TEST(KardelStale, NewGameUnderAnOpenEditorThenAConfirmOrDeleteForTheRemovedCard) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm after the new game" : "delete after the new game");
        KardelApp a;
        a.drop("NovaKarta", 1);
        a.app.tap(F::Editor("Step3"));
        ASSERT_TRUE(a.editorOpen());
        a.newGameFromSubMenu();
        EXPECT_FALSE(a.editorOpen()) << "its card has gone with the board";
        EXPECT_EQ(a.manager->TmpCardController(), nullptr);

        // A confirm or delete that was already on its way, then the next card of the new game.
        if (confirm)
            a.manager->CloseEdit();
        else
            a.manager->DeleteCard();
        a.drop("NovaKarta", 4);
        a.app.tap(F::Editor("Step2"));
        a.app.tap(F::Editor("Potvrdit"));
        a.app.advance(0.11);
        EXPECT_EQ(a.manager->rows[1]->childCount(), 0u);
        ASSERT_EQ(a.manager->rows[4]->childCount(), 1u);
        EXPECT_EQ(a.labels(), (std::vector<std::string>{"0", "0", "0", "0", "1", "0", "0", "1"}));
    }
}

TEST(KardelStale, TapOnAnEffectThatClearWeatherRemovesInTheSameFrame) {
    for (bool tapFirst : {true, false}) {
        SCOPED_TRACE(tapFirst ? "tap, then clear weather" : "clear weather, then the tap");
        F f;
        f.addCard(0, {5});
        f.addCard(3, {4});
        f.drop("Pocasi", 0);
        f.drop("Roh", 3);
        // The tile's own tap handler, as the event system would call it for a tap queued in this frame.
        engine::Object& frost = *f.parts.rows[0].effects->child(0);
        std::function<void()> tap = frost.GetComponent<engine::Button>()->onClick;
        if (tapFirst) tap();
        f.manager->SetDroppigObject(KardelManager::toDrop::sun);
        f.manager->CreateNewObjectByDropping(2);
        if (!tapFirst) tap();
        f.app.frames(1);
        f.app.advance(0.11);
        for (int r : {0, 3})
            EXPECT_EQ(f.effectNames(r),
                      r == 3 ? std::vector<std::string>{"ROH ×2"} : std::vector<std::string>{});
        EXPECT_EQ(f.labels(), (std::vector<std::string>{"5", "0", "0", "8", "0", "0", "5", "8"}));
    }
}

}  // namespace
