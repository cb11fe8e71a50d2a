#include "design/round_robin/RoundRobinPageDesign.h"

#include "design/round_robin/RoundRobinCells.h"
#include "design/round_robin/RoundRobinFrozenHeaders.h"
#include "design/round_robin/RoundRobinValues.h"
#include "design/round_robin/RoundRobinWidgets.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "shell/MenuManager.h"

namespace {

using engine::Object;
using engine::Ref;
using RoundRobinWidgets::ButtonDef;
namespace W = RoundRobinWidgets;

// Pins o's top edge at `top` below its parent's top, centred at x from the parent's centre.
void PinTop(Object& o, float top, float x = 0) {
    o.SetAnchors({0.5f, 0}, {0.5f, 0});
    o.SetPivot({0.5f, 0});
    o.SetLocalPosition({x, top, 0});
}

// Every handler goes through a weak reference: a tap after the controller has gone does nothing.
template <class F>
std::function<void()> On(TurnajManagerUnused& manager, F call) {
    Ref<TurnajManagerUnused> ref = manager;
    return [ref, call] {
        if (ref) call(*ref);
    };
}

void BuildTable(Object& panel, RoundRobinPage& page) {
    Object& view = panel.CreateChild("TableView");
    view.Stretch(20, 300, 20, 20);
    view.AddComponent<engine::Image>(engine::Color{1, 1, 1, 0.35f}).cornerRadius = 12;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = true;

    Object& container = view.CreateChild("Container");
    container.SetAnchors({0, 0}, {0, 0});
    container.SetPivot({0, 0});
    container.SetSize({0, 0});
    auto& grid = container.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    grid.cellSize = {TurnajManagerUnused::kCellSize, TurnajManagerUnused::kCellSize};
    grid.alignment = {0, 0};
    scroll.content = container;

    engine::Text& none =
        W::Label(view, "TextNoPlayer", "Tabulka je prázdná. Hráče přidáte tlačítkem „Přidat hráče“.",
                 {900, 300}, {0, 0}, 50, false);

    page.tableView = &scroll;
    page.container = &container;
    page.textNoPlayer = &none;
}

struct NamePanel {
    Object* overlay;
    engine::TextInput* field;
    Object* box;
};

// A panel with a title, a name field and two buttons side by side under it.
NamePanel BuildNamePanel(Object& panel, const char* name, const char* title, ButtonDef left,
                         ButtonDef right) {
    Object& overlay = W::Overlay(panel, name);
    Object& box = W::Box(overlay, {960, 700});
    W::Label(box, "Title", title, {880, 110}, {0, -250}, 62);
    engine::TextInput& field = W::NameField(box, "InputName", {860, 140}, {0, -90});
    left.centre = {-220, 140};
    right.centre = {220, 140};
    W::Button(box, std::move(left));
    W::Button(box, std::move(right));
    return {&overlay, &field, &box};
}

void BuildNewPlayerEdit(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m) {
    NamePanel p = BuildNamePanel(
        panel, "NewPlayerEdit", "Nový hráč",
        {.name = "BtnPridat",
         .label = "Přidat",
         .colour = Konstanty::CONFIRM_GREEN,
         .onClick = On(m, [](auto& t) { t.AddNewPlayer(); })},
        {.name = "BtnZrusit", .label = "Zrušit", .colour = Konstanty::GRAY, .onClick = On(m, [](auto& t) {
                                                                                t.HideNewPlayerEdit();
                                                                            })});
    page.newPlayerEdit = p.overlay;
    page.inputFieldNewPlayerName = p.field;
}

void BuildPlayerEdit(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m) {
    NamePanel p = BuildNamePanel(panel, "PlayerEdit", "Jméno hráče",
                                 {.name = "BtnHotovo",
                                  .label = "Hotovo",
                                  .colour = Konstanty::CONFIRM_GREEN,
                                  .onClick = On(m, [](auto& t) { t.HidePlayerEdit(); })},
                                 {.name = "BtnOdebrat",
                                  .label = "Odebrat hráče",
                                  .colour = Konstanty::RED,
                                  .onClick = On(m, [](auto& t) { t.RemovePlayer(); })});
    W::Label(*p.box, "Hint", "Zavřením se jméno uloží.", {880, 70}, {0, 275}, 36, false);
    page.playerEdit = p.overlay;
    page.inputFieldPlayerEditName = p.field;
}

// One player's side of the points panel: his name above his plus and minus.
engine::Text& PointsSide(Object& box, const char* side, float x, std::function<void()> plus,
                         std::function<void()> minus) {
    engine::Text& name = W::Label(box, std::string("Name") + side, "", {420, 130}, {x, -230}, 46);
    W::Button(box, {.name = std::string(side) + "Plus",
                    // appended: g++ 12 warns falsely about "literal" + std::string in optimised builds
                    .label = std::string("+").append(std::to_string(RoundRobinValues::pointStep)),
                    .size = {190, 150},
                    .centre = {x - 105, -60},
                    .fontSize = 60,
                    .onClick = std::move(plus)});
    W::Button(box, {.name = std::string(side) + "Minus",
                    .label = std::string("−").append(std::to_string(RoundRobinValues::pointStep)),
                    .size = {190, 150},
                    .centre = {x + 105, -60},
                    .fontSize = 60,
                    .onClick = std::move(minus)});
    return name;
}

void BuildPointsEdit(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m) {
    Object& overlay = W::Overlay(panel, "PointsEdit");
    Object& box = W::Box(overlay, {1000, 860});
    W::Label(box, "Title", "Výsledek zápasu", {900, 100}, {0, -360}, 56);
    constexpr int step = RoundRobinValues::pointStep;
    page.textPlayerRowName =
        &PointsSide(box, "Row", -240, On(m, [](auto& t) { t.AddPointsToPlayerRow(step); }),
                    On(m, [](auto& t) { t.AddPointsToPlayerRow(-step); }));
    page.textPlayerColName =
        &PointsSide(box, "Col", 240, On(m, [](auto& t) { t.AddPointsToPlayerCol(step); }),
                    On(m, [](auto& t) { t.AddPointsToPlayerCol(-step); }));
    page.textPointsEdit = &W::Label(box, "Body", "", {900, 170}, {0, 110}, 110);
    W::Button(box, {.name = "BtnPotvrdit",
                    .label = "Potvrdit",
                    .size = {420, 150},
                    .centre = {-230, 320},
                    .colour = Konstanty::CONFIRM_GREEN,
                    .onClick = On(m, [](auto& t) { t.HidePointsEdit(); })});
    W::Button(box, {.name = "BtnStorno",
                    .label = "Smazat výsledek",
                    .size = {420, 150},
                    .centre = {230, 320},
                    .colour = Konstanty::RED,
                    .onClick = On(m, [](auto& t) { t.StornoPointsEdit(); })});
    page.pointsEdit = &overlay;
}

void BuildConfirmation(Object& turnajPage, RoundRobinPage& page, TurnajManagerUnused& m) {
    Object& overlay = W::Overlay(turnajPage, "TurnajConfirmation");
    Object& box = W::Box(overlay, {960, 640});
    W::Label(box, "Otazka", "Začít nový turnaj? Všichni hráči a výsledky z tabulky se smažou.", {860, 300},
             {0, -130}, 54);
    Ref<Object> panel = *page.panel;
    W::Button(box, {.name = "BtnAno",
                    .label = "Nový turnaj",
                    .size = {420, 150},
                    .centre = {-220, 170},
                    .colour = Konstanty::RED,
                    .onClick = On(m, [panel](auto& t) {
                        t.NovyTurnaj();
                        if (panel) panel->SetActive(true);  // the new, empty table
                    })});
    W::Button(box, {.name = "BtnNe",
                    .label = "Ponechat",
                    .size = {420, 150},
                    .centre = {220, 170},
                    .colour = Konstanty::GRAY,
                    .onClick = [] {
                        if (MenuManager::instance) MenuManager::instance->HideTurnajConfirmation();
                    }});
    page.turnajConfirmation = &overlay;
}

}  // namespace

RoundRobinPage BuildRoundRobinPage(Object& turnajPage, Object& controllerSlot,
                                   const std::filesystem::path& dataDir) {
    RoundRobinPage page;
    auto& manager = controllerSlot.AddComponent<TurnajManagerUnused>();
    manager.dataDir = dataDir;
    page.manager = &manager;

    Object& panel = turnajPage.CreateChild("RoundRobin");
    panel.Stretch();
    panel.AddComponent<engine::Image>(RoundRobinValues::panelColour.ToColor());
    panel.SetActive(false);
    page.panel = &panel;
    Ref<Object> panelRef = panel;

    page.openButton = &W::Button(turnajPage, {.name = "BtnTabulka",
                                              .label = "Tabulka každý s každým",
                                              .size = {760, 150},
                                              .colour = RoundRobinValues::buttonColour,
                                              .onClick = [panelRef] {
                                                  if (panelRef) panelRef->SetActive(true);
                                              }});
    PinTop(*page.openButton, 360);
    page.openButton->SetSiblingIndex(panel.siblingIndex());  // under the panel when it is open

    engine::Text& title = W::Label(panel, "Title", "Každý s každým", {1000, 100}, {}, 64);
    PinTop(title.object(), 30);
    const float buttonsTop = 150;
    page.addPlayerButton = &W::Button(panel, {.name = "BtnPridatHrace",
                                              .label = "Přidat hráče",
                                              .size = {360, 130},
                                              .onClick = On(manager, [](auto& t) { t.ShowNewPlayer(); })});
    PinTop(*page.addPlayerButton, buttonsTop, -330);
    page.newTournamentButton = &W::Button(panel, {.name = "BtnNovyTurnaj",
                                                  .label = "Nový turnaj",
                                                  .size = {330, 130},
                                                  .colour = Konstanty::RED,
                                                  .onClick = [] {
                                                      if (MenuManager::instance)
                                                          MenuManager::instance->ShowTurnajConfirmation();
                                                  }});
    PinTop(*page.newTournamentButton, buttonsTop, 35);
    page.closeButton = &W::Button(panel, {.name = "BtnZpet",
                                          .label = "Zpět",
                                          .size = {260, 130},
                                          .colour = Konstanty::GRAY,
                                          .onClick = [panelRef] {
                                              if (panelRef) panelRef->SetActive(false);
                                          }});
    PinTop(*page.closeButton, buttonsTop, 370);

    BuildTable(panel, page);
    BuildNewPlayerEdit(panel, page, manager);
    BuildPlayerEdit(panel, page, manager);
    BuildPointsEdit(panel, page, manager);
    BuildConfirmation(turnajPage, page, manager);

    manager.container = *page.container;
    manager.playerEdit = *page.playerEdit;
    manager.pointsEdit = *page.pointsEdit;
    manager.newPlayerEdit = *page.newPlayerEdit;
    manager.crossPrefab = RoundRobinCells::Cross();
    manager.playerPrefab = RoundRobinCells::Name();
    manager.pointsPrefab = RoundRobinCells::Points();
    manager.pointsSumPrefab = RoundRobinCells::Sum();
    manager.blankPrefab = RoundRobinCells::Blank();
    manager.inputFieldNewPlayerName = *page.inputFieldNewPlayerName;
    manager.inputFieldPlayerEditName = *page.inputFieldPlayerEditName;
    manager.textNoPlayer = *page.textNoPlayer;
    manager.textPointsEdit = *page.textPointsEdit;
    manager.textPlayerRowName = *page.textPlayerRowName;
    manager.textPlayerColName = *page.textPlayerColName;
    // Over the table, under the panels.
    RoundRobinFrozenHeaders frozen = BuildFrozenHeaders(page.tableView->object(), *page.tableView, manager);
    page.headerStrip = frozen.headerStrip;
    page.nameStrip = frozen.nameStrip;
    return page;
}
