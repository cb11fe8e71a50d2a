/*
 * Drives the whole app through taps to the round-robin table, then gives tests short ways to add
 * players, enter results and read cells back. The constructor builds the design and opens the
 * table, so a test can start with addPlayer. Cell paths depend on the current player count, so
 * pointsCell has to be asked again after a player is added or removed.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "design/AppDesign.h"
#include "engine/Text.h"
#include "support/TestApp.h"
#include "tournament/TurnajManagerUnused.h"

// The whole app with the round-robin table open, its file in the test's data folder.
class RoundRobinApp {
  public:
    static constexpr const char* kPanel = "Pages/Turnaj/RoundRobin";
    static constexpr const char* kCells = "Pages/Turnaj/RoundRobin/TableView/Container";

    // An empty dataDir keeps the folder TestApp already has. A given one must be set before
    // BuildAppDesign, because the config takes its path from it.
    explicit RoundRobinApp(const std::filesystem::path& dataDir = {}) {
        if (!dataDir.empty()) app.platform.dataDir = dataDir;
        AppConfig config;
        config.dataDir = app.platform.dataDir;
        BuildAppDesign(app.scene, config);
        app.frames(1);
        app.tap("MenuBar/BtnTurnaj");
        app.tap("Pages/Turnaj/NewTournamentConfirmation/EntrySlot/BtnTabulka");
    }

    TurnajManagerUnused& manager() { return *TurnajManagerUnused::instance; }
    std::filesystem::path saveFile() const { return app.platform.dataDir / "save.txt"; }
    std::string fileText() const { return ReadFile(saveFile()); }
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void addPlayer(const std::string& name) {
        app.tap(std::string(kPanel) + "/BtnPridatHrace");
        app.tap(std::string(kPanel) + "/NewPlayerEdit/Box/InputName");
        if (!name.empty()) app.type(name);
        app.tap(std::string(kPanel) + "/NewPlayerEdit/Box/BtnPridat");
    }

    int playerCount() { return static_cast<int>(manager().Players().size()); }

    // The result cell of row player r against column player c (the diagonal has none).
    std::string pointsCell(int r, int c) {
        int n = playerCount();
        // Counts result cells row by row with n - 1 per row; columns past the diagonal shift down
        // by one. With three players, (2, 1) gives 2 * 2 + 1 = 5 and (0, 2) gives 0 + 1 = 1. r and
        // c must differ.
        int k = r * (n - 1) + (c < r ? c : c - 1);
        return std::string(kCells) + "/Points[" + std::to_string(k) + "]";
    }
    static constexpr const char* kHeader = "Pages/Turnaj/RoundRobin/TableView/HeaderStrip/Cells";
    static constexpr const char* kNames = "Pages/Turnaj/RoundRobin/TableView/NameStrip/Cells";
    std::string text(const std::string& path) { return app.at(path).GetComponent<engine::Text>()->text; }
    std::string cellText(int r, int c) { return text(pointsCell(r, c)); }
    std::string totalText(int r) { return text(std::string(kCells) + "/Sum[" + std::to_string(r) + "]"); }
    std::string pointsEditText() {
        return app.at(std::string(kPanel) + "/PointsEdit/Box/Body").GetComponent<engine::Text>()->text;
    }

    // Opens the pair's panel and taps the row's and the column's buttons.
    void openPair(int r, int c) { app.tap(pointsCell(r, c)); }
    // The sign of times picks the button and its size the number of taps; 0 taps nothing.
    void step(const char* side, int times) {
        std::string button = std::string(kPanel) + "/PointsEdit/Box/" + side + (times > 0 ? "Plus" : "Minus");
        for (int i = 0; i < std::abs(times); ++i) app.tap(button);
    }
    // The points are steps from what the panel shows, so they equal the final result only for a
    // pair standing at 0\0.
    void enterResult(int r, int c, int rowPoints, int colPoints) {
        openPair(r, c);
        step("Row", rowPoints);
        step("Col", colPoints);
        app.tap(std::string(kPanel) + "/PointsEdit/Box/BtnPotvrdit");
    }

    TestApp app;
};
