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
#include "records/CloudStoreManager.h"
#include "shell/NoticeBoard.h"

void BuildAppDesign(engine::Scene& scene, const AppConfig& config) {
    engine::Object& root = scene.root();
    const ControllerSlots slots = BuildControllerSlots(root);
    AddShellControllers(slots);
    ShellDesign shell(config, slots);
    BuildShellBackground(root, shell);

    engine::Object& pages = root.CreateChild("Pages");
    pages.Stretch(0, 0, 0, ShellValues::menuBarHeight);
    for (size_t i = 0; i < shell.pages.size(); ++i) {
        engine::Object& page = pages.CreateChild(kPageNames[i]);
        page.Stretch();
        shell.pages[i] = page;
    }
    using Pages = MenuManager::Pages;
    NoticeBoard& notices = BuildHomePage(shell.page(Pages::Home), shell);
    TurnajPage turnaj = BuildTurnajPage(shell.page(Pages::Turnaj), shell);
    RoundRobinPage roundRobin =
        BuildRoundRobinPage(shell.page(Pages::Turnaj), slots[Slot::TurnajManagerUnused], config.dataDir);
    // The table is reached from the set-up's first screen, not over every screen of the set-up.
    PlaceInEntrySlot(turnaj, *roundRobin.openButton);

    engine::Object& vesk = shell.page(Pages::Vesk);
    VeskPage veskParts = BuildVeskPage(vesk, slots, config);
    BuildVeskBoardActions(vesk, slots, config);
    BuildVeskMatchAids(vesk, slots, config);
    RecordPanels records = BuildVeskRecordPanels(vesk, slots, config);
    BuildMatchBar(vesk, veskParts, records.records);
    records.cloud.onProblem = [board = engine::Ref<NoticeBoard>(&notices)](const std::string& text) {
        if (board) board->Post(text);
    };
    engine::Object& kardel = shell.page(Pages::Kardel);
    BuildKardelPage(kardel, slots, config);
    BuildKardelCoinPanel(kardel, slots, config);

    BuildNastaveniPage(shell.page(Pages::Nastaveni), shell);
    BuildInformacePage(shell.page(Pages::Informace), shell);
    BuildPatchesPage(shell.page(Pages::Patches), shell);
    BuildNavodPage(shell.page(Pages::Navod), shell);
    BuildTestovaniPage(shell.page(Pages::Testovani), shell);

    BuildMenu(root, shell);
    slots[Slot::MenuManager].GetComponent<MenuManager>()->turnajConfirmation = roundRobin.turnajConfirmation;
    BindShellControllers(shell);
    BuildShellLayoutHelpers(slots, veskParts);
}
