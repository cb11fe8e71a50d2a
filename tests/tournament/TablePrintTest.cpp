/*
 * Checks the printed round-robin table: its exact text for three players, and the exit code,
 * message and untouched save file when it is read from a folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestApp.h"
#include "tournament/TurnajSave.h"
#include "tournament/TurnajTablePrint.h"

namespace {

TEST(TablePrint, PrintsNamesResultsAndTotalsAlignedByLetters) {
    std::vector<TurnajPlayer> players(3);
    const char* names[] = {"Anna", "Řehoř", "Cyril Dlouhý"};
    for (int i = 0; i < 3; ++i) {
        players[i].playerName = names[i];
        players[i].body.assign(3, 0);
        players[i].odehrano.assign(3, false);
    }
    // Points are stored per direction, so the pair reads 3\12 in row 1 and 12\3 in row 2.
    players[0].body[1] = 3, players[1].body[0] = 12;
    players[0].odehrano[1] = players[1].odehrano[0] = true;
    players[2].body[0] = 5;  // stepped, not entered: counts in the total, shows no result
    std::ostringstream out;
    // Řehoř has five letters but seven UTF-8 bytes; padding by bytes would pull its columns two
    // places left.
    PrintTurnajTable(players, out);
    EXPECT_EQ(out.str(),
              "   Hráč          Body | 1    2    3\n"
              "1  Anna             3 | x    3\\12\n"
              "2  Řehoř           12 | 12\\3 x\n"
              "3  Cyril Dlouhý     5 |           x\n");
}

TEST(TablePrint, ADamagedFileIsReportedAndLeftAsItIs) {
    struct Case {
        const char* text;  // nullptr: no file
        int exitCode;
        const char* out;
        const char* err;
    };
    // A missing file and an empty table both exit with 0. Announcing one player and listing none
    // counts as damage and exits with 1.
    const Case cases[] = {
        {nullptr, 0, "No round-robin table is kept in", ""},
        {"{\"playerCount\":0,\"players\":[]}", 0, "has no players", ""},
        {"{\"playerCount\":1,\"players\":[]}", 1, "",
         "\"playerCount\" larger than \"players\"); it is left as it is"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.text) std::ofstream(dir.path() / "save.txt") << c.text;
        std::ostringstream out, err;
        EXPECT_EQ(PrintTurnajTableFile(dir.path(), out, err), c.exitCode);
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        if (c.text) {
            std::ifstream in(dir.path() / "save.txt");
            std::stringstream s;
            s << in.rdbuf();
            EXPECT_EQ(s.str(), c.text);
            // One entry in the folder means that save.txt is the sole file, with no copy beside
            // it.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
                << "nothing kept aside";
        }
    }
}

}  // namespace
