/*
 * Checks how the round-robin table is written to save.txt and read back, and what happens when the
 * file is absent, damaged or cannot be written. Most tests prepare a folder, start a RoundRobinApp
 * on it, which loads the file at once, and then compare the table on screen with the bytes on
 * disk. A damaged file is expected to be renamed beside the save and never overwritten, and a
 * failed write to leave the earlier save as it was. The last two tests change the process's file
 * size limit or the folder's permissions, and must undo that before they go on.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/Scene.h"
#include "tournament/RoundRobinFixture.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& p, const std::string& text) {
    // Binary mode keeps the bytes exactly as given, which the byte-for-byte comparisons rely on.
    // The stream closes at the end of the function, so the file is complete before an app reads
    // it.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<fs::path> KeptAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("save.txt.damaged-", 0) == 0) found.push_back(e.path());
    return found;
}

// A table of three with every kind of cell: entered pairs, a pair not entered, a Czech name.
void MakeTable(RoundRobinApp& t) {
    // The quotes in the second name make the save escape them, and the ř makes it carry letters of
    // more than one byte.
    for (const char* name : {"Anna", "Bořivoj \"Boba\"", "Cyril"}) t.addPlayer(name);
    t.enterResult(0, 1, 3, 1);
    // Entered from the third player's side: 0 points for Cyril and 2 for Anna, so Anna's cell
    // against Cyril reads 2\0. The pair 1 and 2 stays open.
    t.enterResult(2, 0, 0, 2);
}

TEST(RoundRobinFile, AWrittenFileReloadsToTheSameTableAndTheSameBytes) {
    TempDir dir;
    std::string written;
    // A copy, because the app that owns the players is gone when they are compared.
    std::vector<TurnajPlayer> before;
    {
        // The block ends the first app before a second one opens the same folder, so what the
        // second shows can come only from the file.
        RoundRobinApp t(dir.path());
        MakeTable(t);
        written = t.fileText();
        before = t.manager().Players();
    }
    EXPECT_NE(written.find("\"playerName\": \"Bořivoj \\\"Boba\\\"\""), std::string::npos) << written;
    RoundRobinApp again(dir.path());
    const auto& after = again.manager().Players();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].playerName, before[i].playerName);
        EXPECT_EQ(after[i].body, before[i].body);
        EXPECT_EQ(after[i].odehrano, before[i].odehrano);
    }
    EXPECT_EQ(again.cellText(0, 1), "3\\1");
    EXPECT_EQ(again.cellText(0, 2), "2\\0");
    EXPECT_EQ(again.cellText(1, 2), "");
    EXPECT_EQ(again.fileText(), written) << "loading saves the table again, unchanged";
    again.manager().SaveData();
    EXPECT_EQ(again.fileText(), written);
    EXPECT_TRUE(KeptAside(dir.path()).empty());
}

TEST(RoundRobinFile, TheExampleTableReadsAsTwoPlayersWithTheirResult) {
    TempDir dir;
    // Index j of a player's lists stands for the game against player j, so A's body [0,3] means 3
    // points against B, and B's [1,0] means 1 against A. A player's own index holds 0 and false.
    WriteFile(
        dir.path() / "save.txt",
        R"({"playerCount":2,"players":[{"playerName":"A","bodyCount":2,"body":[0,3],"odehrano":[false,true]},)"
        R"({"playerName":"B","bodyCount":2,"body":[1,0],"odehrano":[true,false]}]})");
    RoundRobinApp t(dir.path());
    EXPECT_EQ(t.cellText(0, 1), "3\\1");
    EXPECT_EQ(t.totalText(0), "3");
    // The input was on one line, so this shows that loading writes the table again in the save's
    // own layout: four spaces of indent and no line break at the end.
    EXPECT_EQ(
        t.fileText(),
        "{\n    \"playerCount\": 2,\n    \"players\": [\n        {\n            \"playerName\": \"A\",\n"
        "            \"bodyCount\": 2,\n            \"body\": [\n                0,\n                3\n"
        "            ],\n            \"odehrano\": [\n                false,\n                true\n"
        "            ]\n        },\n        {\n            \"playerName\": \"B\",\n"
        "            \"bodyCount\": 2,\n            \"body\": [\n                1,\n                0\n"
        "            ],\n            \"odehrano\": [\n                true,\n                false\n"
        "            ]\n        }\n    ]\n}");
}

TEST(RoundRobinFile, PausingOrQuittingWithAPanelOpenSavesTheStepsAsTheyStand) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        RoundRobinApp t;
        t.addPlayer("Anna");
        t.addPlayer("Bořivoj");
        t.openPair(0, 1);
        t.step("Row", 2);
        // Makes sure the points below get into the file through the pause or quit and not already
        // through the steps.
        ASSERT_EQ(ParseTurnajSave(t.fileText()).save->players[0].body[1], 0) << "steps alone are not saved";
        if (quit)
            t.app.scene.NotifyQuit();
        else
            t.app.scene.NotifyPause(true);
        std::string saved = t.fileText();
        auto load = ParseTurnajSave(saved);
        ASSERT_TRUE(load.save) << load.error;
        EXPECT_EQ(load.save->players[0].body, (std::vector<int>{0, 2}));
        // The points are saved but the game is not marked as played, so a half-finished entry does
        // not turn into a result.
        EXPECT_EQ(load.save->players[0].odehrano, (std::vector<bool>{false, false})) << "not entered yet";
        if (!quit) {
            // This step makes the table differ from the file, so a write on resume would change
            // the text compared below.
            t.step("Row", 1);
            t.app.scene.NotifyPause(false);
            EXPECT_EQ(t.fileText(), saved) << "a resume writes nothing";
        }
    }
}

TEST(RoundRobinFile, NoFileMeansAnEmptyStartAndNothingWrittenUntilTheFirstChange) {
    TempDir dir;
    // None of the three nested folders exists; starting the app must cope with that, and the first
    // save has to create them.
    RoundRobinApp t(dir.path() / "not" / "made" / "yet");
    EXPECT_FALSE(fs::exists(t.saveFile()));
    EXPECT_TRUE(t.app.at("Pages/Turnaj/RoundRobin/TableView/TextNoPlayer").activeInHierarchy());
    t.addPlayer("Anna");
    EXPECT_TRUE(ParseTurnajSave(t.fileText()).save) << "the folder is made with the first save";
}

// Starts from two players that form a valid table and spoils one thing per case, so that each rule
// of the reader is tested separately. The file must then be moved aside unchanged, a warning must
// name it, and the app must go on with an empty table.
TEST(RoundRobinFile, ADamagedFileIsKeptAsideAndThePageStartsEmpty) {
    const std::string p0 = R"({"playerName":"A","bodyCount":2,"body":[0,3],"odehrano":[false,true]})";
    const std::string p1 = R"({"playerName":"B","bodyCount":2,"body":[1,0],"odehrano":[true,false]})";
    auto table = [](const std::string& a, const std::string& b, int count = 2) {
        return "{\"playerCount\":" + std::to_string(count) + ",\"players\":[" + a + "," + b + "]}";
    };
    auto with = [&](std::string player, const std::string& from, const std::string& to) {
        // Replaces the first occurrence only. If the fragment is not there, find returns npos and
        // replace throws, so a mistyped case cannot pass unnoticed as an undamaged table.
        player.replace(player.find(from), from.size(), to);
        return player;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // In the fraction case, position 15 is the digit right after {"playerCount": and 0 becomes
    // 1.5. In the total case 2000000000 fits an int of 32 bits, but two of them make 4000000000,
    // which does not; the lists are extended to three entries so that nothing else is wrong. The
    // disagreeing pair has A's game unplayed while B's list says it was played.
    const Case cases[] = {
        {"empty file", ""},
        {"not JSON", "{\"playerCount\": 2, \"players\": [ {\"playerName\""},
        {"an array", "[]"},
        {"playerCount missing", R"({"players":[]})"},
        {"playerCount a text", R"({"playerCount":"2","players":[]})"},
        {"playerCount a fraction", table(p0, p1, 0).replace(15, 1, "1.5")},
        {"playerCount larger than players", table(p0, p1, 3)},
        {"playerCount negative", table(p0, p1, -1)},
        {"players not an array", R"({"playerCount":0,"players":{}})"},
        {"a player not an object", table(p0, "7")},
        {"playerName missing", table(p0, with(p1, "\"playerName\":\"B\",", ""))},
        {"playerName a number", table(p0, with(p1, "\"B\"", "5"))},
        {"bodyCount missing", table(with(p0, "\"bodyCount\":2,", ""), p1)},
        {"bodyCount larger than body", table(with(p0, "[0,3]", "[0]"), p1)},
        {"bodyCount larger than odehrano", table(with(p0, "[false,true]", "[false]"), p1)},
        {"body not an array", table(with(p0, "[0,3]", "3"), p1)},
        {"points a text", table(with(p0, "[0,3]", "[0,\"3\"]"), p1)},
        {"points negative", table(with(p0, "[0,3]", "[0,-3]"), p1)},
        {"points past an int", table(with(p0, "[0,3]", "[0,3000000000]"), p1)},
        {"a total past an int",
         "{\"playerCount\":3,\"players\":[" +
             with(with(with(p0, "[0,3]", "[0,2000000000,2000000000]"), "[false,true]", "[false,true,false]"),
                  "\"bodyCount\":2", "\"bodyCount\":3") +
             "," +
             with(with(with(p1, "[1,0]", "[1,0,0]"), "[true,false]", "[true,false,false]"), "\"bodyCount\":2",
                  "\"bodyCount\":3") +
             ",{\"playerName\":\"C\",\"bodyCount\":3,\"body\":[0,0,0],\"odehrano\":[false,"
             "false,false]}]}"},
        {"a flag not true/false", table(with(p0, "[false,true]", "[false,1]"), p1)},
        {"lists shorter than the players",
         table(with(with(p0, "[0,3]", "[0]"), "\"bodyCount\":2", "\"bodyCount\":1"), p1)},
        {"points against himself", table(with(p0, "[0,3]", "[1,3]"), p1)},
        {"entered against himself", table(with(p0, "[false,true]", "[true,true]"), p1)},
        {"a pair disagreeing", table(with(p0, "[false,true]", "[false,false]"), p1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for every case, so exactly one file set aside can be expected.
        TempDir dir;
        WriteFile(dir.path() / "save.txt", c.text);
        RoundRobinApp t(dir.path());
        auto aside = KeptAside(dir.path());
        // ASSERT protects the aside[0] below; when it fails, the remaining cases do not run.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(RoundRobinApp::ReadFile(aside[0]), c.text) << "kept byte for byte";
        EXPECT_FALSE(fs::exists(t.saveFile())) << "nothing written before the first change";
        bool warned = false;
        for (const auto& line : t.app.platform.log)
            warned |= line.level == engine::LogLevel::Warning &&
                      line.message.find("is damaged") != std::string::npos &&
                      line.message.find(aside[0].filename().string()) != std::string::npos;
        EXPECT_TRUE(warned);
        EXPECT_EQ(t.playerCount(), 0);
        t.addPlayer("Anna");
        EXPECT_EQ(t.playerCount(), 1);
        EXPECT_TRUE(ParseTurnajSave(t.fileText()).save) << "a fresh file beside the kept one";
        // Read again after the first save, to show that saving leaves the kept file alone.
        EXPECT_EQ(RoundRobinApp::ReadFile(aside[0]), c.text);
    }
}

TEST(RoundRobinFile, TheReadingRuleTakesTheCountedEntriesOnly) {
    // Entries past "bodyCount" and players past "playerCount" are never read, so they cannot damage the
    // table.
    TempDir dir;
    // The text "x", the number 3 among the flags and the 7 in place of a player would each be
    // damage if they were within the counts of 1.
    WriteFile(
        dir.path() / "save.txt",
        R"({"playerCount":1,"players":[{"playerName":"A","bodyCount":1,"body":[0,"x"],"odehrano":[false,3]},)"
        R"(7]})");
    RoundRobinApp t(dir.path());
    EXPECT_TRUE(KeptAside(dir.path()).empty());
    ASSERT_EQ(t.playerCount(), 1);
    EXPECT_EQ(t.manager().Players()[0].body, (std::vector<int>{0}));
}

// A file that is too large for what the disk can take: the write fails part-way.
TEST(RoundRobinFile, AFailedWriteKeepsThePreviousFileAndIsLogged) {
    RoundRobinApp t;
    MakeTable(t);
    const std::string before = t.fileText();
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error that the app can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    // The table takes more than 64 bytes, so the write breaks off part-way.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    t.addPlayer("Dana");
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // could otherwise hit it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(t.fileText(), before);
    // No partly written temporary file may stay behind either.
    EXPECT_FALSE(fs::exists(t.saveFile().string() + ".tmp"));
    bool logged = false;
    for (const auto& line : t.app.platform.log)
        logged |=
            line.level == engine::LogLevel::Error && line.message.find("not saved") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(t.playerCount(), 4) << "the table on screen goes on";
}

// A folder that refuses new files: as root the check runs in a child that gives up root's rights first.
TEST(RoundRobinFile, AFolderThatRefusesTheWriteKeepsThePreviousFile) {
    RoundRobinApp t;
    MakeTable(t);
    const std::string before = t.fileText();
    // Leaves reading and entering allowed but takes away writing, so no file can be created or
    // renamed in the folder.
    fs::permissions(t.app.platform.dataDir, fs::perms::owner_read | fs::perms::owner_exec |
                                                fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
    // Root is not bound by permission bits, and giving up its rights cannot be undone, so this
    // happens in a child process. The child works on its own copy of the app; the parent shares
    // only the files with it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        size_t errors = t.app.platform.log.size();
        t.addPlayer("Dana");
        // The size check makes sure the last line is new, so an older message cannot count as this
        // failure.
        bool logged = t.app.platform.log.size() > errors &&
                      t.app.platform.log.back().message.find("not saved") != std::string::npos;
        // _exit leaves at once. Returning instead would run the destructors, which delete the
        // folder the parent still checks, and then the remaining tests a second time.
        _exit(logged ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Restored before the assertions, since a failing ASSERT returns from the test and the folder
    // could then not be emptied on cleanup.
    fs::permissions(t.app.platform.dataDir, fs::perms::owner_all);
    // A child ended by a signal has no exit status to read, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: rights not given up, 4: the failure was not logged";
    EXPECT_EQ(t.fileText(), before);
}

}  // namespace
