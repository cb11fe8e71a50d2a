#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "board_classic/history/KardelHistory.h"
#include "board_classic/history/KardelSaveFile.h"
#include "design/AppDesign.h"
#include "support/KilledChild.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using Kind = KardelManager::toDrop;

// The whole app on a data folder that outlives it, as a phone's would.
struct BoardApp {
    explicit BoardApp(const fs::path& dir) {
        AppConfig config;
        config.dataDir = dir;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";  // nothing listens there
        BuildAppDesign(app.scene, config);
        app.frames(1);
        app.tap("MenuBar/BtnKardel");
    }
    KardelManager& manager() { return *KardelManager::instance; }
    KardelHistory& history() { return *KardelHistory::instance; }
    void drop(Kind kind, int row) {
        manager().SetDroppigObject(kind);
        manager().CreateNewObjectByDropping(row);
    }
    void newCard(int row, int base) {
        drop(Kind::card, row);
        manager().cardEdit->basePower = base;
        manager().CloseEdit();
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (auto& t : manager().rowsText) out.push_back(t->text);
        out.push_back(manager().p1Sum->text);
        out.push_back(manager().p2Sum->text);
        return out;
    }
    bool warned(const std::string& part) {
        for (const auto& line : app.platform.log)
            if (line.level == engine::LogLevel::Warning && line.message.find(part) != std::string::npos)
                return true;
        return false;
    }
    TestApp app;
};

// Cards on both sides, weather on rows 2 and 5, a horn on row 4 that is undone.
void PlayARound(BoardApp& a) {
    a.newCard(0, 6);
    a.newCard(1, 5);
    a.newCard(3, 4);
    a.drop(Kind::FrFoRa, 1);
    a.drop(Kind::horn, 3);
    a.history().Undo();
}

TEST(KardelRestart, ABoardAndItsHistoryComeBackAfterAQuit) {
    TempDir dir;
    BoardHistory saved;
    std::vector<std::string> labels;
    {
        BoardApp a(dir.path());
        PlayARound(a);
        saved = a.history().History();
        labels = a.labels();
        a.app.scene.NotifyQuit();
    }
    BoardApp b(dir.path());
    EXPECT_EQ(b.labels(), labels);
    EXPECT_EQ(b.labels()[1], "1") << "the card of 5 under the weather";
    ASSERT_EQ(b.history().History().Steps().size(), saved.Steps().size());
    for (size_t i = 0; i < saved.Steps().size(); ++i) {
        EXPECT_EQ(b.history().History().Steps()[i].text, saved.Steps()[i].text);
        EXPECT_EQ(b.history().History().Steps()[i].board, saved.Steps()[i].board);
    }
    EXPECT_EQ(b.history().History().Cursor(), saved.Cursor());
    EXPECT_EQ(b.history().TakeSnapshot(), b.history().History().Current());
    // The restored history goes on: the undone horn comes back (once the start's coin toss is tapped away).
    for (int i = 0; i < 4 && b.app.at("Pages/Kardel/CoinPanel").activeInHierarchy(); ++i) {
        b.app.tap("Pages/Kardel/CoinPanel");
        b.app.advance(0.5);
    }
    b.app.tap("Pages/Kardel/CenterPanel/BtnZnovu");
    EXPECT_EQ(b.labels()[3], "8");
}

// A child plays, then changes the board over and over until it is killed without warning; every kill leaves a
// whole file behind, whatever the moment.
TEST(KardelRestart, ABoardComesBackAfterTheProcessIsKilled) {
    TempDir dir;
    // The app lives in the child only; it is made on the heap there and never destroyed.
    BoardApp* a = nullptr;
    const std::string failed = RunUntilKilled(
        [&] {
            a = new BoardApp(dir.path());
            PlayARound(*a);
        },
        [&] {
            a->drop(Kind::horn, 2);
            a->app.advance(0.02);
            a->history().Undo();
        });
    ASSERT_EQ(failed, "");

    BoardApp b(dir.path());
    EXPECT_FALSE(b.warned("damaged"));
    const auto& steps = b.history().History().Steps();
    ASSERT_EQ(steps.size(), 9u) << "three cards of two steps each, the weather, the horn";
    EXPECT_EQ(steps[8].text, "Roh → řada 3");
    EXPECT_GE(b.history().History().Cursor(), 7u);
    EXPECT_EQ(b.history().TakeSnapshot(), b.history().History().Current());
    EXPECT_EQ(b.labels()[0], "6");
}

TEST(KardelRestart, ADamagedFileIsKeptAsideAndTheBoardStartsEmpty) {
    TempDir dir;
    const fs::path file = dir.path() / SavedKardelState::kFileName;
    const std::string damaged =
        R"({"format":1,"history":{"cursor":0,"steps":[{"text":"","board":{"rows":[[[1,)";
    std::ofstream(file) << damaged;

    BoardApp b(dir.path());
    EXPECT_TRUE(b.warned("is damaged"));
    EXPECT_EQ(b.history().TakeSnapshot(), BoardSnapshot{});
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("kardel-board.json.damaged-")) aside = entry.path();
    ASSERT_FALSE(aside.empty()) << "kept aside";
    std::stringstream kept;
    kept << std::ifstream(aside).rdbuf();
    EXPECT_EQ(kept.str(), damaged);

    // The next change writes a good file; the damaged one stays where it was put.
    b.drop(Kind::horn, 0);
    std::stringstream now;
    now << std::ifstream(file).rdbuf();
    std::string why;
    EXPECT_TRUE(ParseSavedKardelState(now.str(), why)) << why;
    EXPECT_TRUE(fs::exists(aside));
}

// What the file refuses: each fault is named, and a whole file reads back as written.
TEST(KardelSaveFile, RefusesWhatTheBoardCannotLay) {
    SavedKardelState s;
    BoardSnapshot board;
    board.rows[0].push_back({1, {7, 2 | 8, 0}});
    board.rows[4].push_back({2, {0, 1, 0}});
    board.effects[1] = {1};
    board.effects[4] = {1, 2};
    s.steps.push_back({"Karta 7 → řada 1", board});
    s.cursor = 1;
    std::string why;
    auto back = ParseSavedKardelState(ToJson(s), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->cursor, 1u);
    EXPECT_EQ(back->steps[1].board, board);
    EXPECT_EQ(back->steps[1].text, "Karta 7 → řada 1");

    const std::string base = R"({"format":1,"history":{"cursor":0,"steps":[{"text":"","board":{"rows":[)";
    const std::string empty = R"([],[],[],[],[]],"effects":[[],[],[],[],[],[]]}}]}})";
    for (
        const std::string& text : {
            base + "[[0,7,0,0]]," + empty,   // a look no row has
            base + "[[1,7,16,0]]," + empty,  // an unknown flag
            base + "[[1,-7,0,0]]," + empty,  // a negative strength
            base + "[[1,7,0,3]]," + empty,   // a value the classic board does not use
            std::string(R"({"format":2,"history":{}})"),
            std::string(
                R"({"format":1,"history":{"cursor":1,"steps":[{"text":"","board":{"rows":[[],[],[],[],[],[]],"effects":[[],[],[],[],[],[]]}}]}})"),
            std::string(
                R"({"format":1,"history":{"cursor":0,"steps":[{"text":"","board":{"rows":[[],[],[],[],[],[]],"effects":[[3],[],[],[],[],[]]}}]}})"),
            std::string(2000, '['),
        }) {
        EXPECT_FALSE(ParseSavedKardelState(text, why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
