/*
 * Checks that a board and its match survive the end of the app, by building a second app on the
 * data folder that the first one left. PlayIntoSecondRound produces a known match and
 * ExpectTheSecondRound checks it after a normal quit as well as after a killed process. The last
 * test starts from a damaged file instead. The tests reach the app through singletons such as
 * VeskManager::instance, so the first app has to be gone, or live in another process, before the
 * second is built.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/history/VeskHistory.h"
#include "board_variant/history/VeskSaveFile.h"
#include "design/AppDesign.h"
#include "engine/Button.h"
#include "match_aids/CoinFlipManager.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerManager.h"
#include "records/GameDataManager.h"
#include "support/KilledChild.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using Kind = VeskManager::toDrop;
using GameState = Konstanty::GameState;

// The whole app on a data folder that outlives it, as a phone's would.
struct BoardApp {
    // Whatever an earlier app saved in `dir` is loaded while this one is built, and one frame has
    // run by the time a test looks at it.
    explicit BoardApp(const fs::path& dir) {
        AppConfig config;
        config.dataDir = dir;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";  // nothing listens there
        BuildAppDesign(app.scene, config);
        app.frames(1);
    }
    VeskManager& manager() { return *VeskManager::instance; }
    VeskHistory& history() { return *VeskHistory::instance; }
    TimerManager& clock() { return *manager().TimeManager(); }
    // Does what a drag onto a row does. The kind has to be set first, because the second call is
    // given only the row, counted from 0.
    void drop(Kind kind, int row) {
        manager().SetDroppigObject(kind);
        manager().CreateNewObjectByDropping(row);
    }
    // Sets the strength through the card editor, as a user would, and closes it again.
    void newCard(int row, int base) {
        drop(Kind::CARD, row);
        manager().cardEdit->setZakladniSila(base);
        manager().CloseEdit();
    }
    // The row labels in order, then the sums of player 1 and player 2; labels()[1] is thus the
    // second row.
    std::vector<std::string> labels() {
        auto* s = VeskScoreManager::instance;
        std::vector<std::string> out;
        for (auto& t : s->rowsText) out.push_back(t->text);
        out.push_back(s->p1Sum->text);
        out.push_back(s->p2Sum->text);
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

// A timed match into its second round: a round of 6 against 12 played, player 2 (the leader) on the clock
// for 4 s, then weather, a card of 3 and a Yrden in row 2, the Yrden undone.
void PlayIntoSecondRound(BoardApp& a) {
    a.app.tap("MenuBar/BtnVesk");
    a.manager().OnClickNovaHraCasovana();
    // Taps the coin until its panel closes, at most four times, so a toss that does not finish
    // cannot hang the test.
    for (int i = 0; i < 4 && a.app.at("Pages/Vesk/CoinPanel").activeInHierarchy(); ++i) {
        a.app.tap("Pages/Vesk/CoinPanel");
        a.app.advance(6);
    }
    a.manager().timerBetweenRounds->OnClickDone();
    a.newCard(0, 6);
    // LAST_CARD repeats the card of 6 just made, once in each of two rows of player 2, which gives
    // the 12 of the first round's 6 : 12.
    a.drop(Kind::LAST_CARD, 3);
    a.drop(Kind::LAST_CARD, 4);
    a.manager().OnClickNewRound();
    a.app.advance(0.3);
    // Ending the round started the next countdown; this report ends it and begins the second
    // round.
    a.manager().timerBetweenRounds->OnClickDone();
    a.clock().StartClock();
    a.app.advance(4);
    a.drop(Kind::FRFORA, 1);
    a.newCard(1, 3);
    a.drop(Kind::YRDEN, 1);
    // The undone Yrden stays in the history as a step after the cursor, so the restart has a redo
    // to bring back.
    a.history().Undo();
}

void ExpectTheSecondRound(BoardApp& b) {
    EXPECT_EQ(b.manager().ActualGameState(), GameState::SECOND_ROUND);
    EXPECT_TRUE(b.manager().IsTimedGame());
    EXPECT_FALSE(b.app.at("Pages/Vesk/CoinPanel").activeInHierarchy()) << "the toss is behind";
    const GameDataManager& record = *GameDataManager::instance;
    EXPECT_EQ(record.GameRound(), 1);
    EXPECT_EQ(record.Data().round1_player1_score, 6);
    EXPECT_EQ(record.Data().round1_player2_score, 12);
    EXPECT_TRUE(record.Data().is_timed_game);
    EXPECT_FALSE(b.clock().IsClockRunning()) << "the clock comes back paused";
    EXPECT_FALSE(b.clock().IsPlayer1Turn()) << "the leader of the first round moves";
    // Player 1's clock never ran, so it must hold exactly the full 1200 seconds, while player 2
    // has used about 4.
    EXPECT_FLOAT_EQ(b.clock().Player1Time(), 20 * 60);
    EXPECT_LT(b.clock().Player2Time(), 20 * 60);
    // Compares the objects on the board with the step at the history's cursor, so neither can have
    // been restored without the other.
    EXPECT_EQ(b.history().TakeSnapshot(), b.history().History().Current())
        << "the board is its history's point";
}

TEST(VeskRestart, ABoardAndItsMatchComeBackAfterAQuit) {
    TempDir dir;
    BoardHistory saved;
    std::vector<std::string> labels;
    float player2Time = 0;
    {
        BoardApp a(dir.path());
        PlayIntoSecondRound(a);
        // Copies are taken because the first app is destroyed at the end of this block.
        saved = a.history().History();
        labels = a.labels();
        // No frame runs between this reading and the quit, and the restored clock is paused, so
        // the two times may differ only by rounding.
        player2Time = a.clock().Player2Time();
        a.app.scene.NotifyQuit();
    }
    BoardApp b(dir.path());
    ExpectTheSecondRound(b);
    EXPECT_NEAR(b.clock().Player2Time(), player2Time, 0.01);
    EXPECT_EQ(b.labels(), labels);
    EXPECT_EQ(b.labels()[1], "1") << "the card of 3 under the fog";
    ASSERT_EQ(b.history().History().Steps().size(), saved.Steps().size());
    for (size_t i = 0; i < saved.Steps().size(); ++i) {
        EXPECT_EQ(b.history().History().Steps()[i].text, saved.Steps()[i].text);
        EXPECT_EQ(b.history().History().Steps()[i].board, saved.Steps()[i].board);
    }
    EXPECT_EQ(b.history().History().Cursor(), saved.Cursor());
    // The restored history goes on: the undone Yrden comes back.
    EXPECT_TRUE(b.app.at("Pages/Vesk/CenterPanel/HistoryControls/BtnZnovu")
                    .GetComponent<engine::Button>()
                    ->interactable);
    b.app.tap("MenuBar/BtnVesk");
    b.app.tap("Pages/Vesk/CenterPanel/HistoryControls/BtnZnovu");
    EXPECT_EQ(b.labels()[1], "0") << "Yrden takes the card's 1";
}

// A child plays, then changes the board over and over until it is killed without warning; every kill leaves a
// whole file behind, whatever the moment.
TEST(VeskRestart, ABoardComesBackAfterTheProcessIsKilled) {
    TempDir dir;
    // The app lives in the child only; it is made on the heap there and never destroyed.
    BoardApp* a = nullptr;
    // The first function sets up the match and the second is repeated until the kill. An empty
    // result means that the child ran and died as planned.
    const std::string failed = RunUntilKilled(
        [&] {
            a = new BoardApp(dir.path());
            PlayIntoSecondRound(*a);
        },
        [&] {
            a->drop(Kind::YRDEN, 2);
            // Leaves a moment between drop and undo, so the kill can fall on either side of them.
            a->app.advance(0.02);
            a->history().Undo();
        });
    ASSERT_EQ(failed, "");

    BoardApp b(dir.path());
    EXPECT_FALSE(b.warned("damaged"));
    ExpectTheSecondRound(b);
    const auto& steps = b.history().History().Steps();
    ASSERT_EQ(steps.size(), 5u);
    // The loop's drop went to row 2, shown as 3, and replaced the undone Yrden of row 1 at the end
    // of the history.
    EXPECT_EQ(steps[4].text, "Yrden → řada 3");
    // The cursor is 4 if the last save came after a drop and 3 if it came after an undo; both are
    // whole states.
    EXPECT_GE(b.history().History().Cursor(), 3u);
}

TEST(VeskRestart, ADamagedFileIsKeptAsideAndTheBoardStartsEmpty) {
    TempDir dir;
    const fs::path file = dir.path() / SavedVeskState::kFileName;
    const std::string damaged = R"({"format":1,"match":{"state":2,"timed":fal)";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the app starts.
    std::ofstream(file) << damaged;

    BoardApp b(dir.path());
    EXPECT_TRUE(b.warned("is damaged"));
    EXPECT_EQ(b.manager().ActualGameState(), GameState::COIN_FLIP);
    EXPECT_EQ(b.history().TakeSnapshot(), BoardSnapshot{});
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("vesk-board.json.damaged-")) aside = entry.path();
    ASSERT_FALSE(aside.empty()) << "kept aside";
    std::stringstream kept;
    kept << std::ifstream(aside).rdbuf();
    // The file must be set aside unchanged, byte for byte.
    EXPECT_EQ(kept.str(), damaged);

    // The next change writes a good file; the damaged one stays where it was put.
    b.drop(Kind::HROM, 0);
    std::stringstream now;
    // No frame and no quit lie between the drop and this read, so the change itself must have
    // written the file.
    now << std::ifstream(file).rdbuf();
    std::string why;
    EXPECT_TRUE(ParseSavedVeskState(now.str(), why)) << why;
    EXPECT_TRUE(fs::exists(aside));
}

}  // namespace
