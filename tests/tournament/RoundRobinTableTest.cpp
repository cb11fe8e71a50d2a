/*
 * Plays the round-robin table through RoundRobinApp and compares the players' lists, the drawn
 * cells and the saved file. In body a player has his points against each column player, and
 * odehrano tells whether that pair was confirmed, so tests look at both mirrored entries. Cells
 * are found by name and index, which ties the paths to the order of the cells. The last two tests
 * make the table larger than its view and check scrolling.
 */
#include <gtest/gtest.h>

#include "shell/MenuManager.h"
#include "tournament/RoundRobinFixture.h"

namespace {

using Players = std::vector<TurnajPlayer>;

TEST(RoundRobinTable, AddingTheThirdPlayerGrowsEveryListAndTheGrid) {
    RoundRobinApp t;
    t.addPlayer("Anna");
    t.addPlayer("Bořivoj");
    t.enterResult(0, 1, 3, 1);
    t.addPlayer("Cyril");

    const Players& p = t.manager().Players();
    ASSERT_EQ(p.size(), 3u);
    for (const TurnajPlayer& player : p) {
        EXPECT_EQ(player.body.size(), 3u);
        EXPECT_EQ(player.odehrano.size(), 3u);
    }
    EXPECT_EQ(p[0].body, (std::vector<int>{0, 3, 0})) << "the earlier result is kept";
    EXPECT_EQ(p[1].body, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(p[2].body, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(p[2].playerName, "Cyril");

    engine::Object& cells = t.app.at(RoundRobinApp::kCells);
    ASSERT_EQ(cells.childCount(), 20u) << "4 rows of 5 cells";
    // A blank corner of two cells and the names make the first row; after it come a total, a name
    // and the row's results, with Cross on the diagonal.
    const char* expected[] = {"Blank",  "Blank",  "Name",   "Name",   "Name",   "Sum",    "Name",
                              "Cross",  "Points", "Points", "Sum",    "Name",   "Points", "Cross",
                              "Points", "Sum",    "Name",   "Points", "Points", "Cross"};
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(cells.child(i)->name(), expected[i]) << "cell " << i;
    // Two leading columns and one header row join the players: 5 columns and 4 rows of 130 units
    // give 650 by 520.
    EXPECT_EQ(cells.size(), (engine::Vec2{650, 520}));
    // Name indices run on from the header row into the name column: 0 to 2 are the header, 3 to 5
    // the rows, so Name[4] is the second player again.
    EXPECT_EQ(t.text(std::string(RoundRobinApp::kCells) + "/Name[2]"), "Cyril") << "header row";
    EXPECT_EQ(t.text(std::string(RoundRobinApp::kCells) + "/Name[4]"), "Bořivoj") << "name column";
    EXPECT_FALSE(t.app.at("Pages/Turnaj/RoundRobin/TableView/TextNoPlayer").activeSelf());
}

TEST(RoundRobinTable, RemovingTheMiddlePlayerMovesTheLastDownWithHisResults) {
    RoundRobinApp t;
    for (const char* name : {"Anna", "Bořivoj", "Cyril"}) t.addPlayer(name);
    t.enterResult(0, 2, 2, 1);  // Anna 2 : 1 Cyril
    t.enterResult(1, 2, 4, 0);  // Bořivoj against Cyril, dropped with Bořivoj
    t.app.tap(std::string(RoundRobinApp::kHeader) + "/Name[1]");  // Bořivoj in the header row
    EXPECT_EQ(t.manager().ActualPlayerID(), 1);
    t.app.tap("Pages/Turnaj/RoundRobin/PlayerEdit/Box/BtnOdebrat");

    const Players& p = t.manager().Players();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].playerName, "Cyril");
    // Index 1 leaves both directions: Anna's {0, 0, 2} becomes {0, 2} and Cyril's {1, 0, 0}
    // becomes {1, 0}, still facing each other at the new indices.
    EXPECT_EQ(p[0].body, (std::vector<int>{0, 2}));
    EXPECT_EQ(p[1].body, (std::vector<int>{1, 0}));
    EXPECT_EQ(p[0].odehrano, (std::vector<bool>{false, true}));
    EXPECT_EQ(p[1].odehrano, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.cellText(0, 1), "2\\1");
    EXPECT_EQ(t.cellText(1, 0), "1\\2");
    EXPECT_EQ(t.totalText(1), "1");
    EXPECT_FALSE(t.app.at("Pages/Turnaj/RoundRobin/PlayerEdit").activeSelf());
}

TEST(RoundRobinTable, AResultCellIsEmptyUntilThePairIsConfirmed) {
    RoundRobinApp t;
    t.addPlayer("Anna");
    t.addPlayer("Bořivoj");
    EXPECT_EQ(t.cellText(0, 1), "");
    t.openPair(1, 0);
    // The panel shows the points even though the grid cell is empty; the empty cell tells an
    // unplayed pair from a played 0\0.
    EXPECT_EQ(t.pointsEditText(), "0\\0");
    EXPECT_EQ(t.app.at("Pages/Turnaj/RoundRobin/PointsEdit/Box/NameRow").GetComponent<engine::Text>()->text,
              "Bořivoj");
    EXPECT_EQ(t.app.at("Pages/Turnaj/RoundRobin/PointsEdit/Box/NameCol").GetComponent<engine::Text>()->text,
              "Anna");
    t.app.tap("Pages/Turnaj/RoundRobin/PointsEdit/Box/BtnPotvrdit");
    EXPECT_EQ(t.cellText(0, 1), "0\\0");
    EXPECT_EQ(t.cellText(1, 0), "0\\0");

    t.enterResult(1, 0, 2, 1);  // row Bořivoj 2, column Anna 1
    EXPECT_EQ(t.cellText(1, 0), "2\\1");
    EXPECT_EQ(t.cellText(0, 1), "1\\2");
}

TEST(RoundRobinTable, AStepBelowZeroIsRefusedWhole) {
    struct Case {
        int start, step, expected;
    };
    // A step that would go below zero changes nothing instead of stopping at zero: 1 - 2 stays 1,
    // while 1 - 1 reaches 0.
    for (Case c : {Case{0, -1, 0}, Case{1, -2, 1}, Case{1, -1, 0}, Case{2, 1, 3}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.step));
        RoundRobinApp t;
        t.addPlayer("Anna");
        t.addPlayer("Bořivoj");
        t.openPair(0, 1);
        t.step("Row", c.start);
        t.step("Col", c.start);
        t.manager().AddPointsToPlayerRow(c.step);  // the design's buttons step by one
        t.manager().AddPointsToPlayerCol(c.step);
        EXPECT_EQ(t.pointsEditText(), std::to_string(c.expected) + "\\" + std::to_string(c.expected));
        // The lists already hold the stepped points although the pair has not been confirmed.
        EXPECT_EQ(t.manager().Players()[0].body[1], c.expected);
        EXPECT_EQ(t.manager().Players()[1].body[0], c.expected);
    }
}

TEST(RoundRobinTable, CancellingAPairEmptiesBothCellsAndLowersBothTotals) {
    RoundRobinApp t;
    for (const char* name : {"Anna", "Bořivoj", "Cyril"}) t.addPlayer(name);
    t.enterResult(0, 1, 3, 2);
    t.enterResult(0, 2, 1, 0);
    t.enterResult(2, 1, 4, 0);
    // Anna has 3 + 1, Bořivoj 2 + 0 and Cyril 0 + 4.
    EXPECT_EQ(t.totalText(0), "4");
    EXPECT_EQ(t.totalText(1), "2");
    EXPECT_EQ(t.totalText(2), "4");

    // Opened from the mirrored cell, so the cancel has to reach the pair entered as (0, 1). Taking
    // out 3 and 2 leaves Anna 1 and Bořivoj 0.
    t.openPair(1, 0);
    t.app.tap("Pages/Turnaj/RoundRobin/PointsEdit/Box/BtnStorno");
    EXPECT_EQ(t.cellText(0, 1), "");
    EXPECT_EQ(t.cellText(1, 0), "");
    EXPECT_EQ(t.totalText(0), "1");
    EXPECT_EQ(t.totalText(1), "0");
    EXPECT_EQ(t.manager().Players()[0].odehrano[1], false);
    EXPECT_EQ(t.manager().Players()[1].odehrano[0], false);
    EXPECT_EQ(t.cellText(0, 2), "1\\0") << "other pairs stay";
}

TEST(RoundRobinTable, NamesAreTakenAsTypedAndClosingThePanelRenames) {
    RoundRobinApp t;
    t.addPlayer("");
    t.addPlayer("Bořivoj");
    EXPECT_EQ(t.manager().Players()[0].playerName, "");

    const std::string field = "Pages/Turnaj/RoundRobin/PlayerEdit/Box/InputName";
    struct Case {
        const char* typed;  // after clearing the field; nullptr: leave it as it opened
        const char* name;
    };
    // The cases run on one table in this order: the second finds the name Eva left by the first
    // and leaves it untouched.
    for (Case c : {Case{"Eva", "Eva"}, Case{nullptr, "Eva"}, Case{"", ""}}) {
        t.app.tap(std::string(RoundRobinApp::kNames) + "/Name[0]");  // the first player in the name column
        EXPECT_EQ(t.app.at(field).GetComponent<engine::TextInput>()->text(),
                  t.manager().Players()[0].playerName);
        if (c.typed) {
            t.app.at(field).GetComponent<engine::TextInput>()->SetText("");
            t.app.tap(field);
            t.app.type(c.typed);
        }
        t.app.tap("Pages/Turnaj/RoundRobin/PlayerEdit/Box/BtnHotovo");
        EXPECT_EQ(t.manager().Players()[0].playerName, c.name);
        // The name is shown in separate texts in the grid and the two strips, so a rename has to
        // reach them all as well as the file.
        EXPECT_EQ(t.text(std::string(RoundRobinApp::kCells) + "/Name[0]"), c.name);
        EXPECT_EQ(t.text(std::string(RoundRobinApp::kHeader) + "/Name[0]"), c.name);
        EXPECT_EQ(t.text(std::string(RoundRobinApp::kNames) + "/Name[0]"), c.name);
        EXPECT_NE(t.fileText().find("\"playerName\": \"" + std::string(c.name) + "\""), std::string::npos);
    }
}

TEST(RoundRobinTable, ANewTournamentFromTheMenuEmptiesTheTableAndTheFile) {
    RoundRobinApp t;
    t.addPlayer("Anna");
    t.addPlayer("Bořivoj");
    t.app.tap("MenuBar/BtnVesk");
    t.app.tap("MenuBar/BtnVesk");  // the variant board's sub-menu open
    ASSERT_TRUE(t.app.at("NabidkaVesk").activeSelf());
    t.app.tap("MenuBar/BtnTurnaj");
    t.app.tap("Pages/Turnaj/RoundRobin/BtnNovyTurnaj");
    EXPECT_FALSE(t.app.at("NabidkaVesk").activeSelf()) << "the question closes the sub-menus";
    EXPECT_TRUE(t.app.at("Pages/Turnaj/TurnajConfirmation").activeInHierarchy());
    t.app.tap("Pages/Turnaj/TurnajConfirmation/Box/BtnNe");
    EXPECT_EQ(t.playerCount(), 2);

    t.app.tap("Pages/Turnaj/RoundRobin/BtnNovyTurnaj");
    t.app.tap("Pages/Turnaj/TurnajConfirmation/Box/BtnAno");
    EXPECT_FALSE(t.app.at("Pages/Turnaj/TurnajConfirmation").activeSelf());
    EXPECT_EQ(t.playerCount(), 0);
    EXPECT_EQ(t.app.at(RoundRobinApp::kCells).childCount(), 0u);
    // 520 by 390 is the two-player size, 4 columns by 3 rows of 130, kept although the cells are
    // gone.
    EXPECT_EQ(t.app.at(RoundRobinApp::kCells).size(), (engine::Vec2{520, 390})) << "keeps its size";
    EXPECT_TRUE(t.app.at("Pages/Turnaj/RoundRobin/TableView/TextNoPlayer").activeInHierarchy());
    EXPECT_EQ(t.fileText(), "{\n    \"playerCount\": 0,\n    \"players\": []\n}");
}

}  // namespace

namespace {

TEST(RoundRobinTable, ALargeTableScrollsUnderItsHeaderRowAndNameColumn) {
    RoundRobinApp t;
    for (int i = 1; i <= 20; ++i) t.addPlayer("Hráč " + std::to_string(i));
    const std::string view = "Pages/Turnaj/RoundRobin/TableView";
    engine::Rect viewRect = t.app.at(view).worldBounds();
    // The drag starts on a result cell and ends on a button beyond the table, pulling the content
    // left and up, hence the negative positions.
    t.app.drag(t.pointsCell(9, 5), "Pages/Turnaj/RoundRobin/BtnPridatHrace");
    t.app.frames(1);
    engine::Object& cells = t.app.at(RoundRobinApp::kCells);
    ASSERT_LT(cells.localPosition().x, -300) << "scrolled sideways";
    ASSERT_LT(cells.localPosition().y, -300) << "scrolled down";

    // Column 8's name stays at the top, above its column; row 6's name stays at the left, beside its row.
    engine::Rect header = t.app.at(std::string(RoundRobinApp::kHeader) + "/Name[8]").worldBounds();
    engine::Rect column = t.app.at(t.pointsCell(13, 8)).worldBounds();
    // Header names follow the columns sideways but keep the view's top; strip names follow the
    // rows but keep their distance from the left edge.
    EXPECT_FLOAT_EQ(header.y, viewRect.y);
    EXPECT_FLOAT_EQ(header.x, column.x);
    engine::Rect name = t.app.at(std::string(RoundRobinApp::kNames) + "/Name[6]").worldBounds();
    engine::Rect row = t.app.at(t.pointsCell(6, 13)).worldBounds();
    // One cell in from the left, because the total stands before the name.
    EXPECT_FLOAT_EQ(name.x, viewRect.x + TurnajManagerUnused::kCellSize);
    EXPECT_FLOAT_EQ(name.y, row.y);
    EXPECT_EQ(t.text(std::string(RoundRobinApp::kNames) + "/Sum[6]"), "0");

    // After scrolling, a tap on the header must still find the player the name belongs to, index 8
    // counted from 0.
    t.app.tap(std::string(RoundRobinApp::kHeader) + "/Name[8]");
    EXPECT_EQ(t.manager().ActualPlayerID(), 8);
    EXPECT_TRUE(t.app.at("Pages/Turnaj/RoundRobin/PlayerEdit").activeSelf());
}

// Twelve players are scrolled away from the origin, then one player's table of 3 columns by 2 rows
// takes their place. An offset left over from the large table could put it out of sight, so grid
// and header strip must be back at zero.
TEST(RoundRobinTable, ATableThatShrinksIsNotLeftScrolledPastItsEnd) {
    RoundRobinApp t;
    for (int i = 1; i <= 12; ++i) t.addPlayer("Hráč " + std::to_string(i));
    t.app.drag(t.pointsCell(9, 5), "Pages/Turnaj/RoundRobin/BtnPridatHrace");
    t.app.tap("Pages/Turnaj/RoundRobin/BtnNovyTurnaj");
    t.app.tap("Pages/Turnaj/TurnajConfirmation/Box/BtnAno");
    t.addPlayer("Anna");
    EXPECT_EQ(t.app.at(RoundRobinApp::kCells).localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(t.text(std::string(RoundRobinApp::kHeader) + "/Name[0]"), "Anna");
    EXPECT_EQ(t.app.at(std::string(RoundRobinApp::kHeader)).localPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
