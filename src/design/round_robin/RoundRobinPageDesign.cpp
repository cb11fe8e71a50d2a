/*
 * Builds the round-robin table screen as a tree of objects and joins it to its controller.
 * BuildRoundRobinPage creates the controller and a hidden panel, then runs the builders, which
 * hang their parts under that panel or the page and leave pointers to them in one RoundRobinPage.
 * Those pointers are then copied into the controller's fields, so the builders must run first, and
 * the frozen headers, which need the controller's cell templates, come last. Build order is also
 * drawing order, as later siblings cover earlier ones. Taps travel back through handlers holding
 * weak references to the controller, the menu or the panel.
 */
#include "design/round_robin/RoundRobinPageDesign.h"

#include "design/kit/Widgets.h"
#include "design/round_robin/RoundRobinCells.h"
#include "design/round_robin/RoundRobinFrozenHeaders.h"
#include "design/round_robin/RoundRobinValues.h"
#include "engine/LayoutGroup.h"
#include "shell/MenuManager.h"

namespace {

using engine::Object;
using engine::Ref;
namespace V = RoundRobinValues;

// No colour is given here, so headings keep the default of kit::TextStyle, while the captions
// below set white because they sit on dark buttons.
const kit::TextStyle kHeading{.fontSize = 62, .bold = true};
const kit::TextStyle kCaption{.fontSize = V::captionSize, .colour = Konstanty::WHITE, .bold = true};
// For the longest caption, "Smazat výsledek", which would not fit its button at the usual size.
const kit::TextStyle kSmallCaption{.fontSize = 40, .colour = Konstanty::WHITE, .bold = true};
// Larger than the other captions because a step button holds just a sign and a number, such as
// "+1".
const kit::TextStyle kStepCaption{.fontSize = V::stepCaptionSize, .colour = Konstanty::WHITE, .bold = true};
// The buttons are placed by their centres, so this width limits the offsets: at -230 and 230 two
// of them leave 40 between them, at -220 and 220 they leave 20. An offset below 210 would make a
// pair overlap.
constexpr engine::Vec2 kPanelButton{420, 150};

// Every handler goes through a weak reference: a tap after the controller has gone does nothing.
template <class F>
std::function<void()> On(TurnajManagerUnused& manager, F call) {
    // The copy captured below is this weak reference and not the manager itself, so a button that
    // outlives the controller holds no dangling address. The callable is stored by value and gets
    // the live controller as its argument at each tap.
    Ref<TurnajManagerUnused> ref = manager;
    return [ref, call] {
        if (ref) call(*ref);
    };
}

// The new-tournament question is shown and hidden by the menu, which keeps it apart from the page switches.
std::function<void()> OnMenu(Ref<MenuManager> menu, void (MenuManager::*call)()) {
    // The method is kept as a member pointer and called on whatever the reference holds at the
    // time of the tap. With an empty menu, the default of BuildRoundRobinPage, the button is still
    // built but its tap has no effect.
    return [menu, call] {
        if (menu) ((*menu).*call)();
    };
}

// A panel over the whole parent, hidden until its controller shows it, with its rounded box in the middle.
struct PanelParts {
    // Both are references to objects already in the tree. The overlay is what gets shown and
    // hidden, the box is the parent for the panel's contents, and hiding the overlay takes the box
    // with it.
    Object& overlay;
    Object& box;
};
PanelParts Panel(Object& parent, const char* name, engine::Vec2 size) {
    Object& overlay = kit::Overlay(parent, name, V::shade);
    // Switched off at once, so the page does not open with its editing panels or its question on
    // show.
    overlay.SetActive(false);
    Object& box = kit::Box(overlay, {.name = "Box",
                                     .place = kit::Centred(size),
                                     .colour = V::panelColour,
                                     .corner = 32,
                                     .catchesPointer = true});
    return {overlay, box};
}

// Makes the scrolling view, the container that holds the cells, and the notice for an empty table.
// No cells are made here: the container starts empty and is handed to the controller later.
void BuildTable(Object& panel, RoundRobinPage& page) {
    // The top inset of 300 leaves room for the title and the button row of BuildPanelHead, whose
    // buttons start at 150 and are 130 high, so they end at 280. Change the two together.
    Object& view = kit::Box(panel, {.name = "TableView",
                                    .place = kit::Filling({20, 300, 20, 20}),
                                    .colour = V::tableGround,
                                    .corner = 12,
                                    .catchesPointer = true});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = true;

    Object& container = view.CreateChild("Container");
    // Anchored at the view's top-left corner with no size of its own yet. BuildFrozenHeaders
    // relies on that corner as the origin when it copies the container's position to the strips
    // and clamps it to zero or below.
    kit::Apply(container, kit::At({0, 0}, {0, 0}));
    auto& grid = container.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    // The frozen header strips and the cell templates use this same constant. A different size
    // here would shift the copied names away from the rows and columns they stand for.
    grid.cellSize = {TurnajManagerUnused::kCellSize, TurnajManagerUnused::kCellSize};
    grid.alignment = {0, 0};
    // This makes the container the part that moves when the view is scrolled. The frozen headers
    // also reach it through scroll.content, so it must be set for them to follow the table.
    scroll.content = container;

    // A child of the view and not of the container, so the grid does not lay it out as a cell and
    // scrolling does not move it.
    engine::Text& none =
        kit::Label(view, {.name = "TextNoPlayer",
                          .place = kit::Centred({900, 300}),
                          .text = "Tabulka je prázdná. Hráče přidáte tlačítkem „Přidat hráče“.",
                          .style = {.fontSize = 50, .wrap = true}});

    page.tableView = &scroll;
    page.container = &container;
    page.textNoPlayer = &none;
}

struct NamePanel {
    Object& overlay;
    Object& box;
    engine::TextInput& field;
};

// A panel with a title, a name field and two buttons side by side under it, placed and captioned here.
NamePanel BuildNamePanel(Object& panel, const char* name, const char* title, kit::ButtonDef left,
                         kit::ButtonDef right) {
    // Positions inside the box are measured from its middle, with y growing downwards. In this box
    // of 960 by 700 the title's centre is at -250, the field's at -90 and the buttons' at 140.
    PanelParts p = Panel(panel, name, {960, 700});
    kit::Label(
        p.box,
        {.name = "Title", .place = kit::Centred({880, 110}, {0, -250, 0}), .text = title, .style = kHeading});
    kit::FieldParts field = kit::Field(p.box, {.name = "InputName",
                                               .place = kit::Centred({860, 140}, {0, -90, 0}),
                                               .placeholder = "Jméno hráče",
                                               .textStyle = {.fontSize = 50, .hAlign = engine::HAlign::Left},
                                               .outline = V::fieldOutline,
                                               .placeholderColour = V::placeholderColour});
    // Whatever place or caption style the caller put into the two definitions is overwritten here,
    // so callers leave both out. Each button is 400 wide, so centres at -220 and 220 leave a gap
    // of 40 and reach 420 to each side, inside the box's half width of 480.
    left.place = kit::Centred({400, 150}, {-220, 140, 0});
    right.place = kit::Centred({400, 150}, {220, 140, 0});
    left.captionStyle = right.captionStyle = kCaption;
    kit::Button(p.box, std::move(left));
    kit::Button(p.box, std::move(right));
    // The references are to objects owned by the tree, so they stay good after this function
    // returns and the callers may keep their addresses.
    return {p.overlay, p.box, field.input};
}

// The handlers pass no text along: the controller gets the overlay and the name field through its
// own fields, which BuildRoundRobinPage fills from the pointers stored here.
void BuildNewPlayerEdit(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m) {
    NamePanel p = BuildNamePanel(panel, "NewPlayerEdit", "Nový hráč",
                                 {.name = "BtnPridat",
                                  .caption = "Přidat",
                                  .onClick = On(m, [](auto& t) { t.AddNewPlayer(); }),
                                  .colour = V::actionColour},
                                 {.name = "BtnZrusit",
                                  .caption = "Zrušit",
                                  .onClick = On(m, [](auto& t) { t.HideNewPlayerEdit(); }),
                                  .colour = V::cancelColour});
    page.newPlayerEdit = &p.overlay;
    page.inputFieldNewPlayerName = &p.field;
}

// There is no cancel button, unlike in the new-player panel. The left button closes the panel
// through HidePlayerEdit and the right one removes the player.
void BuildPlayerEdit(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m) {
    NamePanel p = BuildNamePanel(panel, "PlayerEdit", "Jméno hráče",
                                 {.name = "BtnHotovo",
                                  .caption = "Hotovo",
                                  .onClick = On(m, [](auto& t) { t.HidePlayerEdit(); }),
                                  .colour = V::actionColour},
                                 {.name = "BtnOdebrat",
                                  .caption = "Odebrat hráče",
                                  .onClick = On(m, [](auto& t) { t.RemovePlayer(); }),
                                  .colour = V::dangerColour});
    // Sits below the buttons, which end at 140 + 75 = 215, while this line spans 240 to 310 and
    // the box ends at 350.
    kit::Label(p.box, {.name = "Hint",
                       .place = kit::Centred({880, 70}, {0, 275, 0}),
                       .text = "Zavřením se jméno uloží.",
                       .style = {.fontSize = 36}});
    page.playerEdit = &p.overlay;
    page.inputFieldPlayerEditName = &p.field;
}

// One player's side of the points panel: his name above his plus and minus.
engine::Text& PointsSide(Object& box, const std::string& side, float x, std::function<void()> plus,
                         std::function<void()> minus) {
    // The side's name goes into the object names, so "Row" gives NameRow, RowPlus and RowMinus,
    // and the two sides can be told apart in the tree. The label starts without text; the
    // controller receives it to fill in.
    engine::Text& name = kit::Label(box, {.name = "Name" + side,
                                          .place = kit::Centred({420, 130}, {x, -230, 0}),
                                          .style = {.fontSize = 46, .bold = true, .wrap = true}});
    // appended: g++ 12 warns falsely about "literal" + std::string in optimised builds
    const std::string step = std::to_string(V::pointStep);
    // The side's centre is x and the two buttons stand 105 to either side of it. For x = -240 they
    // are centred at -345 and -135 and cover -440 to -250 and -230 to -40, which leaves 20 between
    // them and keeps the row inside the 1000 wide box.
    kit::Button(box, {.name = side + "Plus",
                      .place = kit::Centred({190, 150}, {x - 105, -60, 0}),
                      .caption = std::string("+").append(step),
                      .onClick = std::move(plus),
                      .colour = V::actionColour,
                      .captionStyle = kStepCaption});
    kit::Button(box, {.name = side + "Minus",
                      .place = kit::Centred({190, 150}, {x + 105, -60, 0}),
                      .caption = std::string("−").append(step),
                      .onClick = std::move(minus),
                      .colour = V::actionColour,
                      .captionStyle = kStepCaption});
    // The label is the one part of a side returned to the caller, since its text depends on the
    // chosen pair; the buttons have all they need already.
    return name;
}

void BuildPointsEdit(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m) {
    PanelParts p = Panel(panel, "PointsEdit", {1000, 860});
    kit::Label(p.box, {.name = "Title",
                       .place = kit::Centred({900, 100}, {0, -360, 0}),
                       .text = "Výsledek zápasu",
                       .style = {.fontSize = 56, .bold = true}});
    // Being constexpr, it can be used in the lambdas below without a capture. A value known only
    // at run time would have to be captured.
    constexpr int step = V::pointStep;
    // Each tap calls the controller straight away with plus or minus the step. The caption and the
    // amount both come from V::pointStep, so the number on the button cannot drift from what it
    // adds.
    page.textPlayerRowName =
        &PointsSide(p.box, "Row", -240, On(m, [](auto& t) { t.AddPointsToPlayerRow(step); }),
                    On(m, [](auto& t) { t.AddPointsToPlayerRow(-step); }));
    page.textPlayerColName =
        &PointsSide(p.box, "Col", 240, On(m, [](auto& t) { t.AddPointsToPlayerCol(step); }),
                    On(m, [](auto& t) { t.AddPointsToPlayerCol(-step); }));
    page.textPointsEdit = &kit::Label(p.box, {.name = "Body",
                                              .place = kit::Centred({900, 170}, {0, 110, 0}),
                                              .style = {.fontSize = 110, .bold = true}});
    // Passes no points along, because the step buttons have already reported each change. Closing
    // goes through the controller instead of hiding the overlay here.
    kit::Button(p.box, {.name = "BtnPotvrdit",
                        .place = kit::Centred(kPanelButton, {-230, 320, 0}),
                        .caption = "Potvrdit",
                        .onClick = On(m, [](auto& t) { t.HidePointsEdit(); }),
                        .colour = V::actionColour,
                        .captionStyle = kCaption});
    kit::Button(p.box, {.name = "BtnStorno",
                        .place = kit::Centred(kPanelButton, {230, 320, 0}),
                        .caption = "Smazat výsledek",
                        .onClick = On(m, [](auto& t) { t.StornoPointsEdit(); }),
                        .colour = V::dangerColour,
                        .captionStyle = kSmallCaption});
    page.pointsEdit = &p.overlay;
}

// The question hangs on the tournament page and not inside the table's panel, so it can be shown
// while that panel is hidden, and as a later sibling it covers the panel when both are visible.
void BuildConfirmation(Object& turnajPage, RoundRobinPage& page, TurnajManagerUnused& m,
                       Ref<MenuManager> menu) {
    PanelParts p = Panel(turnajPage, "TurnajConfirmation", {960, 640});
    kit::Label(p.box, {.name = "Otazka",
                       .place = kit::Centred({860, 300}, {0, -130, 0}),
                       .text = "Začít nový turnaj? Všichni hráči a výsledky z tabulky se smažou.",
                       .style = {.fontSize = 54, .bold = true, .wrap = true}});
    // Reads page.panel, so BuildRoundRobinPage must have stored the panel before it calls this
    // function.
    Ref<Object> panel = *page.panel;
    kit::Button(p.box, {.name = "BtnAno",
                        .place = kit::Centred(kPanelButton, {-220, 170, 0}),
                        .caption = "Nový turnaj",
                        .onClick = On(m,
                                      [panel](auto& t) {
                                          // The tournament is restarted first and the table's
                                          // panel opened after it. The panel is switched on
                                          // explicitly because the question may have been answered
                                          // while it was closed.
                                          t.NovyTurnaj();
                                          if (panel) panel->SetActive(true);  // the new, empty table
                                      }),
                        .colour = V::dangerColour,
                        .captionStyle = kCaption});
    kit::Button(p.box, {.name = "BtnNe",
                        .place = kit::Centred(kPanelButton, {220, 170, 0}),
                        .caption = "Ponechat",
                        .onClick = OnMenu(menu, &MenuManager::HideTurnajConfirmation),
                        .colour = V::cancelColour,
                        .captionStyle = kCaption});
    page.turnajConfirmation = &p.overlay;
}

// The title and the three buttons over the table.
void BuildPanelHead(Object& panel, RoundRobinPage& page, TurnajManagerUnused& m, Ref<MenuManager> menu) {
    kit::Label(panel, {.name = "Title",
                       .place = kit::At({0.5f, 0}, {1000, 100}, {0, 30, 0}),
                       .text = "Každý s každým",
                       .style = {.fontSize = 64, .bold = true}});
    const float top = 150;
    Ref<Object> panelRef = panel;
    page.addPlayerButton = &kit::Button(panel, {.name = "BtnPridatHrace",
                                                .place = kit::At({0.5f, 0}, {360, 130}, {-330, top, 0}),
                                                .caption = "Přidat hráče",
                                                .onClick = On(m, [](auto& t) { t.ShowNewPlayer(); }),
                                                .colour = V::actionColour,
                                                .captionStyle = kCaption})
                                .object;
    // This button only asks: the tournament is emptied by the confirming button in
    // BuildConfirmation.
    page.newTournamentButton =
        &kit::Button(panel, {.name = "BtnNovyTurnaj",
                             .place = kit::At({0.5f, 0}, {330, 130}, {35, top, 0}),
                             .caption = "Nový turnaj",
                             .onClick = OnMenu(menu, &MenuManager::ShowTurnajConfirmation),
                             .colour = V::dangerColour,
                             .captionStyle = kCaption})
             .object;
    page.closeButton = &kit::Button(panel, {.name = "BtnZpet",
                                            .place = kit::At({0.5f, 0}, {260, 130}, {370, top, 0}),
                                            .caption = "Zpět",
                                            .onClick =
                                                [panelRef] {
                                                    // Closing just deactivates the panel. Nothing in it
                                                    // is destroyed, so opening it again shows the same
                                                    // objects.
                                                    if (panelRef) panelRef->SetActive(false);
                                                },
                                            .colour = V::cancelColour,
                                            .captionStyle = kCaption})
                            .object;
}

}  // namespace

RoundRobinPage BuildRoundRobinPage(Object& turnajPage, Object& controllerSlot,
                                   const std::filesystem::path& dataDir, Ref<MenuManager> menu) {
    RoundRobinPage page;
    // The controller is created before any button, because the handlers made by On need a live
    // object to refer to.
    auto& manager = controllerSlot.AddComponent<TurnajManagerUnused>();
    manager.dataDir = dataDir;
    page.manager = &manager;

    Object& panel = kit::Box(
        turnajPage,
        {.name = "RoundRobin", .place = kit::Filling(), .colour = V::panelColour, .catchesPointer = true});
    panel.SetActive(false);
    page.panel = &panel;
    Ref<Object> panelRef = panel;
    page.openButton = &kit::Button(turnajPage, {.name = "BtnTabulka",
                                                .place = kit::Centred({760, 150}),
                                                .caption = "Tabulka každý s každým",
                                                .onClick =
                                                    [panelRef] {
                                                        if (panelRef) panelRef->SetActive(true);
                                                    },
                                                .colour = V::actionColour,
                                                .captionStyle = kCaption})
                           .object;
    // The button was created after the panel and would be drawn over it. Taking the panel's index
    // moves it in front of the panel in the sibling order.
    page.openButton->SetSiblingIndex(panel.siblingIndex());  // under the panel when it is open
    BuildPanelHead(panel, page, manager, menu);
    BuildTable(panel, page);
    BuildNewPlayerEdit(panel, page, manager);
    BuildPlayerEdit(panel, page, manager);
    BuildPointsEdit(panel, page, manager);
    BuildConfirmation(turnajPage, page, manager, menu);

    // Each pointer is dereferenced here, so a builder that no longer fills its field in page would
    // break this block.
    manager.container = *page.container;
    manager.playerEdit = *page.playerEdit;
    manager.pointsEdit = *page.pointsEdit;
    manager.newPlayerEdit = *page.newPlayerEdit;
    // These calls create no cells. Each returns a template that makes a new cell whenever it is
    // instantiated. The blank one must be set before BuildFrozenHeaders, which instantiates it
    // twice for the corner right away.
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
    // The corner is not passed on. The callback that BuildFrozenHeaders leaves in the controller
    // keeps its own references to all three strips.
    page.headerStrip = frozen.headerStrip;
    page.nameStrip = frozen.nameStrip;
    return page;
}
