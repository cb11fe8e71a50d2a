/*
 * Assembles the app's screen tree in one pass and wires its parts together. Controller slots and
 * shell controllers come first, then the empty pages, then the builders that fill them. Each
 * builder returns its parts, which later calls take as input, so the order of the calls follows
 * these dependencies. The shell's own controllers are bound last, when all the parts they refer to
 * exist.
 */
#include "design/AppDesign.h"

#include "design/ControllerSlots.h"
#include "design/board_classic/KardelPageDesign.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/match_aids/MatchAidsDesign.h"
#include "design/match_bar/MatchBarDesign.h"
#include "design/records/RecordsDesign.h"
#include "design/round_robin/RoundRobinPageDesign.h"
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellValues.h"
#include "design/tournament/TurnajPageDesign.h"
#include "match_aids/CoinFlipManager.h"
#include "records/CloudStoreManager.h"
#include "shell/NastaveniManager.h"
#include "shell/NoticeBoard.h"

void BuildAppDesign(engine::Scene& scene, const AppConfig& config) {
    engine::Object& root = scene.root();
    const ControllerSlots slots = BuildControllerSlots(root);
    ShellControllers shellControllers = AddShellControllers(slots);
    ShellDesign shell(config, slots);
    ShellBackgroundParts background = BuildShellBackground(root);

    engine::Object& pages = root.CreateChild("Pages");
    pages.Stretch(0, 0, 0, ShellValues::menuBarHeight);
    // Every page object exists before the first builder runs, as the builders below fetch theirs
    // through shell.page.
    for (size_t i = 0; i < shell.pages.size(); ++i) {
        engine::Object& page = pages.CreateChild(kPageNames[i]);
        page.Stretch();
        shell.pages[i] = page;
    }
    using Pages = MenuManager::Pages;
    HomePageParts home = BuildHomePage(shell.page(Pages::Home), shell);
    TurnajPage turnaj = BuildTurnajPage(shell.page(Pages::Turnaj), slots, shellControllers.menu);
    // The table shares the Turnaj page with the set-up built just above, whose entry slot then
    // takes its open button.
    RoundRobinPage roundRobin = BuildRoundRobinPage(
        shell.page(Pages::Turnaj), slots[Slot::TurnajManagerUnused], config.dataDir, shellControllers.menu);
    // The table is reached from the set-up's first screen, not over every screen of the set-up.
    PlaceInEntrySlot(turnaj, *roundRobin.openButton);

    engine::Object& vesk = shell.page(Pages::Vesk);
    VeskPage veskParts = BuildVeskPage(vesk, slots, config);
    BuildVeskBoardActions(veskParts, slots, config);
    // Needs the clock area that BuildVeskPage returned, and its own result is bound to that page's
    // manager next.
    VeskMatchAids aids = BuildVeskMatchAids(vesk, veskParts.clockArea);
    BindVeskMatchAids(veskParts.manager, aids);
    RecordPanels records = BuildVeskRecordPanels(vesk, slots, config);
    BuildMatchBar(vesk, veskParts, records.records);
    // The home page was built before the record panels, so its button can be connected only now.
    BindPastMatchesFromHome(home.pastMatches.button, shellControllers.menu, records.pastMatches);
    // The callback holds a Ref and tests it on each call, so a problem reported after the notice
    // board is gone is dropped.
    records.cloud.onProblem = [board = engine::Ref<NoticeBoard>(&home.notices)](const std::string& text) {
        if (board) board->Post(text);
    };
    engine::Object& kardel = shell.page(Pages::Kardel);
    KardelPageParts kardelParts = BuildKardelPage(kardel, slots, config);
    CoinFlipManager& kardelCoin = BuildKardelCoinPanel(kardel);
    // The settings controller opens both boards' coin panels at start-up.
    shellControllers.settings.coinFlipController = aids.coin;
    shellControllers.settings.coinFlipControllerKardel = kardelCoin;

    // The initialisers run from top to bottom. home is moved from here, so everything that uses
    // its button or notices has to stand above.
    ShellParts shellParts{
        .background = background,
        .home = std::move(home),
        .settings = BuildNastaveniPage(shell.page(Pages::Nastaveni), shell, shellControllers.settings),
        .info = BuildInformacePage(shell.page(Pages::Informace), shell),
        .patches = BuildPatchesPage(shell.page(Pages::Patches)),
        .guide = BuildNavodPage(shell.page(Pages::Navod)),
        .testing = BuildTestovaniPage(shell.page(Pages::Testovani), shell),
        .menu = BuildMenu(root, {shellControllers.menu, veskParts.manager, *kardelParts.manager}),
    };
    shellControllers.menu.turnajConfirmation = roundRobin.turnajConfirmation;
    BindShellControllers(shell, shellControllers, shellParts, veskParts.manager);
}
