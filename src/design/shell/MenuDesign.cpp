#include <string>

#include "board_classic/KardelManager.h"
#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellPageText.h"
#include "design/shell/ShellValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"

using Pages = MenuManager::Pages;

namespace {

// Each cell of the bar as wide as its label needs at the menu's text size, none narrower than a finger:
// "Nastavení" and "Novinky" take a little from the others. The widths add up to the screen's 1080.
struct MenuEntry {
    const char* label;
    float width;
};
constexpr MenuEntry kEntries[] = {{"Domů", 116},    {"Kardel", 116},    {"Vesk", 116},
                                  {"Turnaj", 116},  {"Nastavení", 148}, {"Info", 116},
                                  {"Novinky", 120}, {"Návod", 116},     {"Test", 116}};
constexpr float kScreenWidth = 1080;

// The two sub-menus side by side above the bar, so that both can be open at once without one covering the
// other: the classic board's narrow one over its button, the variant board's starting beside its button.
constexpr float kKardelMenuLeft = 10, kKardelMenuWidth = 320;
constexpr float kVeskMenuLeft = 340, kVeskMenuWidth = 560;
constexpr float kSubMenuPadding = 20;

MenuBarButton BuildMenuButton(engine::Object& bar, Pages page, float left, engine::Ref<MenuManager> menu) {
    auto index = static_cast<size_t>(page);
    const MenuEntry& entry = kEntries[index];
    // The whole cell takes the finger.
    engine::Object& cell = kit::Box(bar, {.name = std::string("Btn") + kPageNames[index],
                                          .place = {.anchorMin = {left / kScreenWidth, 0},
                                                    .anchorMax = {(left + entry.width) / kScreenWidth, 1},
                                                    .size = {0, 0}},
                                          .colour = engine::Color{0, 0, 0, 0},
                                          .catchesPointer = true});
    cell.AddComponent<engine::Button>([menu, page] {
        if (menu) menu->BtnChangePage(page);
    });
    // A mark above the label, both white, or green while their page is open.
    engine::Object& mark = kit::Box(cell, {.name = "Mark",
                                           .place = kit::At({0.5f, 0}, {70, 12}, {0, 30, 0}),
                                           .colour = Konstanty::WHITE,
                                           .corner = 6});
    engine::Text& text =
        kit::Label(cell, {.place = kit::Filling({2, 60, 2, 20}),
                          .text = entry.label,
                          .style = {.fontSize = ShellValues::menuLabelSize, .colour = Konstanty::WHITE}});
    return {cell, *mark.image(), text};
}

// A sub-menu above the menu bar; its buttons are added by the caller. Its centre is anchored to the screen's
// bottom, where the menu refits it, so it stays on the bar whatever the screen's height.
engine::Object& BuildSubMenu(engine::Object& root, Pages page, int buttonCount, float left, float width) {
    float height = buttonCount * ShellValues::subMenuButtonHeight;
    engine::Object& menu = kit::Box(
        root, {.name = std::string("Nabidka") + kPageNames[static_cast<size_t>(page)],
               .place = {.anchorMin = {0, 1},
                         .anchorMax = {0, 1},
                         .position = {left + width / 2, -(ShellValues::menuBarHeight + height / 2), 0},
                         .size = {width, height}},
               .colour = ShellValues::subMenuColor,
               .corner = 24,
               .catchesPointer = true});
    auto& column = menu.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.padding = {kSubMenuPadding, kSubMenuPadding, 12, 12};
    column.spacing = 24;
    column.alignment = {0.5f, 0};
    menu.SetActive(false);
    return menu;
}

kit::ButtonParts SubMenuButton(engine::Object& menu, std::string name, std::string caption,
                               std::function<void()> onClick) {
    kit::ButtonDef def = shell_page::ButtonLook(std::move(name), std::move(caption), std::move(onClick));
    def.place.size.x = menu.size().x - 2 * kSubMenuPadding;
    return kit::Button(menu, std::move(def));
}

}  // namespace

ShellMenuParts BuildMenu(engine::Object& root, MenuTargets targets) {
    engine::Object& bar = kit::Box(root, {.name = "MenuBar",
                                          .place = kit::BottomBand(0, ShellValues::menuBarHeight),
                                          .colour = ShellValues::menuBarColor,
                                          .catchesPointer = true});
    engine::Ref<MenuManager> menu = targets.menu;
    std::vector<MenuBarButton> buttons;
    float left = 0;
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        buttons.push_back(BuildMenuButton(bar, static_cast<Pages>(i), left, menu));
        left += kEntries[i].width;
    }

    engine::Ref<VeskManager> vesk = targets.vesk;
    engine::Object& veskMenu = BuildSubMenu(root, Pages::Vesk, 3, kVeskMenuLeft, kVeskMenuWidth);
    kit::ButtonParts newGame = SubMenuButton(veskMenu, "BtnNovaHra", "Nová hra", [vesk] {
        if (vesk) vesk->OnClickNovaHra();
    });
    kit::ButtonParts newTimedGame =
        SubMenuButton(veskMenu, "BtnNovaCasovanaHra", "Nová časovaná hra", [vesk] {
            if (vesk) vesk->OnClickNovaHraCasovana();
        });
    kit::ButtonParts endRound = SubMenuButton(veskMenu, "MenuBtnNoveKolo", "Ukončit kolo", [vesk] {
        if (vesk) vesk->OnClickNewRound();
    });

    engine::Ref<KardelManager> kardel = targets.kardel;
    engine::Object& kardelMenu = BuildSubMenu(root, Pages::Kardel, 1, kKardelMenuLeft, kKardelMenuWidth);
    kit::ButtonParts kardelNewGame = SubMenuButton(kardelMenu, "BtnNovaHra", "Nová hra", [kardel] {
        if (kardel) kardel->newGame();
    });
    return {bar, std::move(buttons), veskMenu, newGame, newTimedGame, endRound, kardelMenu, kardelNewGame};
}
