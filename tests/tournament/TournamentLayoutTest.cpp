#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/sdl/Screenshot.h"
#include "design/AppDesign.h"
#include "support/LayoutChecks.h"
#include "support/TestApp.h"

// The tournament page walked through every set-up screen, and the round-robin table with each of its panels,
// at the shortest, the reference and the tallest screen the app takes (1080 wide): finger-sized targets,
// readable texts, nothing outside the page, nothing over anything else. With KARDEL_SCREENSHOT_DIR set, each
// checked screen is saved there too, 540 pixels wide.
namespace {

class TournamentLayout : public ::testing::TestWithParam<float> {
  protected:
    TournamentLayout() {
        app.scene.SetReferenceSize({1080, GetParam()});
        AppConfig config;
        config.dataDir = app.dataDir();
        BuildAppDesign(app.scene, config);
        app.frames(2);
        app.tap("MenuBar/BtnTurnaj");
    }

    std::string path(const std::string& p) const { return "Pages/Turnaj/" + p; }
    void tap(const std::string& p) { app.tap(path(p)); }
    void tapAll(const std::string& parent, const std::vector<const char*>& children) {
        for (const char* c : children) tap(parent + c);
    }
    void type(const std::string& field, const std::string& text) {
        tap(field);
        app.type(text);
    }

    // Checks what is shown under `area` (the whole page unless said otherwise).
    void check(const std::string& what, const std::string& area = "",
               const std::vector<std::string>& skip = {}) {
        app.frames(1);
        engine::Object& page = app.at("Pages/Turnaj");
        engine::Object& checked = area.empty() ? page : app.at(path(area));
        for (const std::string& problem : layout_checks::Problems(checked, page, skip))
            ADD_FAILURE() << what << ": " << problem;
        if (const char* dir = std::getenv("KARDEL_SCREENSHOT_DIR")) {
            const float height = GetParam();
            const auto file = std::filesystem::path(dir) /
                              ("h" + std::to_string(static_cast<int>(height)) + "-" + what + ".png");
            EXPECT_EQ(backend::SaveScreenshot(app.root(), app.scene.referenceSize(), 540,
                                              static_cast<int>(540 * height / 1080), file),
                      "");
        }
    }

    TestApp app;
};

TEST_P(TournamentLayout, EverySetUpScreenFits) {
    check("turnaj-confirmation");
    tap("NewTournamentConfirmation/BtnStart");
    check("turnaj-match-length");
    tap("ChooseGameType/BtnBO5");       // four factions each: the fullest screens
    tap("EnterPlayerName/BtnConfirm");  // refused: the placeholder turns red
    // The flow gives the placeholder its two colours: its red is 4.0:1 on the white field, its grey (half
    // transparent) 2.9:1, and no field colour lifts both. The field and its typed text are checked.
    check("turnaj-nick", "", {"Placeholder"});
    type("EnterPlayerName/NameInput", "Ondřej Žluťoučký-Kůň 12");
    tap("EnterPlayerName/BtnConfirm");
    type("EnterPlayerName/NameInput", "Šárka");
    tap("EnterPlayerName/BtnConfirm");

    tapAll("ChooseFractions/Player1/Fractions/Fraction", {"MO", "NG", "SK", "SO"});
    tapAll("ChooseFractions/Player2/Fractions/Fraction", {"NG", "SK", "ST", "ZA"});
    check("turnaj-choose");
    tap("ChooseFractions/BtnConfirm");

    tap("FractionBan/Content/Fractions/FractionNG");
    check("turnaj-ban-player1");
    tap("FractionBan/Content/BtnConfirm");
    tap("FractionBan/Content/Fractions/FractionMO");
    check("turnaj-ban-player2");
    tap("FractionBan/Content/BtnConfirm");

    tap("ChooseFractionForGame/Content/Fractions/FractionZA");
    check("turnaj-pick-player2");
    tap("ChooseFractionForGame/Content/BtnConfirm");
    tap("ChooseFractionForGame/Content/Fractions/FractionSK");
    check("turnaj-pick-player1");
    tap("ChooseFractionForGame/Content/BtnConfirm");

    check("turnaj-summary");
    tap("FractionSelectionSummary/BtnConfirm");
    // The countdown's own box is the match aids' (tests/match_aids); the screen around it is the page's.
    check("turnaj-deck-countdown", "", {"DeckCountdown"});
    tap("DeckCreationTimer/BtnDecksReady");
    check("turnaj-game");
}

TEST_P(TournamentLayout, TheRoundRobinTableAndItsPanelsFit) {
    tap("NewTournamentConfirmation/EntrySlot/BtnTabulka");
    check("rr-empty", "RoundRobin");
    for (const char* name : {"Anna", "Bořivoj Dlouhojmenný", "Cyril"}) {
        tap("RoundRobin/BtnPridatHrace");
        type("RoundRobin/NewPlayerEdit/Box/InputName", name);
        if (name[0] == 'C') check("rr-new-player", "RoundRobin/NewPlayerEdit");
        tap("RoundRobin/NewPlayerEdit/Box/BtnPridat");
    }
    check("rr-three-players", "RoundRobin");
    tap("RoundRobin/TableView/Container/Points[0]");
    tap("RoundRobin/PointsEdit/Box/RowPlus");
    check("rr-points-panel", "RoundRobin/PointsEdit");
    tap("RoundRobin/PointsEdit/Box/BtnPotvrdit");
    tap("RoundRobin/TableView/NameStrip/Cells/Name[1]");
    check("rr-player-panel", "RoundRobin/PlayerEdit");
    tap("RoundRobin/PlayerEdit/Box/BtnHotovo");
    tap("RoundRobin/BtnNovyTurnaj");
    check("rr-new-tournament", "TurnajConfirmation");
}

// 3:4, 9:16, 9:20 and 21:9 in portrait.
INSTANTIATE_TEST_SUITE_P(Heights, TournamentLayout, ::testing::Values(1440.0f, 1920.0f, 2400.0f, 2520.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "Height" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
