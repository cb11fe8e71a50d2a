#include <string>

#include "board_classic/KardelManager.h"
#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Scene.h"

using Pages = MenuManager::Pages;

namespace {

constexpr const char* kButtonLabels[] = {"Domů", "Kardel",  "Vesk",  "Turnaj", "Nastavení",
                                         "Info", "Novinky", "Návod", "Test"};
constexpr float kPageCount = 9;

struct MenuButton {
    engine::Image* mark;
    engine::Text* text;
};

// A menu-bar button: a mark above the label, both white, or green while their page is open.
MenuButton BuildMenuButton(engine::Object& bar, Pages page) {
    auto index = static_cast<size_t>(page);
    engine::Object& button = bar.CreateChild(std::string("Btn") + kPageNames[index]);
    button.SetAnchors({index / kPageCount, 0}, {(index + 1) / kPageCount, 1});
    button.SetSize({0, 0});
    button.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0});  // the whole cell takes the finger
    button.AddComponent<engine::Button>([page] {
        if (MenuManager::instance) MenuManager::instance->BtnChangePage(page);
    });

    engine::Object& mark = button.CreateChild("Mark");
    mark.SetAnchors({0.5f, 0}, {0.5f, 0});
    mark.SetPivot({0.5f, 0});
    mark.SetLocalPosition({0, 30, 0});
    mark.SetSize({70, 12});
    // Unmarked white; the menu marks the open page's button and puts the others back to white.
    auto& markImage = mark.AddComponent<engine::Image>(Konstanty::WHITE.ToColor(), false);
    markImage.cornerRadius = 6;

    engine::Object& label = button.CreateChild("Text");
    label.Stretch(2, 60, 2, 20);
    auto& text = label.AddComponent<engine::Text>(kButtonLabels[index], 25.0f, Konstanty::WHITE.ToColor());
    text.wrap = false;
    return {&markImage, &text};
}

// A sub-menu above the menu bar, over its page's button; its buttons are added by the caller.
engine::Object& BuildSubMenu(engine::Object& root, Pages page, int buttonCount) {
    auto index = static_cast<size_t>(page);
    engine::Object& menu = root.CreateChild(std::string("Nabidka") + kPageNames[index]);
    // Held by the screen's bottom edge, so that a window resized to another shape keeps it on the bar.
    menu.SetAnchors({0, 1}, {0, 1});
    float screenWidth = root.size().x;
    float half = ShellValues::subMenuWidth / 2;
    float x = (index + 0.5f) / kPageCount * screenWidth;
    x = std::clamp(x, half + 10, screenWidth - half - 10);
    // Centred pivot: the lower edge stays on the menu bar's top whatever the button count.
    float height = buttonCount * ShellValues::subMenuButtonHeight;
    menu.SetLocalPosition({x, -ShellValues::menuBarHeight - height / 2, 0});
    menu.SetSize({ShellValues::subMenuWidth, height});
    auto& image = menu.AddComponent<engine::Image>(ShellValues::subMenuColor);
    image.cornerRadius = 24;
    auto& column = menu.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.padding = {20, 20, 12, 12};
    column.spacing = 24;
    column.alignment = {0.5f, 0};
    menu.SetActive(false);
    return menu;
}

engine::Object& BuildVeskSubMenu(engine::Object& root, ShellDesign& shell) {
    engine::Object& menu = BuildSubMenu(root, Pages::Vesk, 3);
    ShellWidgets::Button(menu, "BtnNovaHra", "Nová hra", [] {
        if (VeskManager::instance) VeskManager::instance->OnClickNovaHra();
    });
    ShellWidgets::Button(menu, "BtnNovaCasovanaHra", "Nová časovaná hra", [] {
        if (VeskManager::instance) VeskManager::instance->OnClickNovaHraCasovana();
    });
    shell.veskEndRoundButton = ShellWidgets::Button(menu, "MenuBtnNoveKolo", "Ukončit kolo", [] {
        if (VeskManager::instance) VeskManager::instance->OnClickNewRound();
    });
    return menu;
}

engine::Object& BuildKardelSubMenu(engine::Object& root) {
    engine::Object& menu = BuildSubMenu(root, Pages::Kardel, 1);
    ShellWidgets::Button(menu, "BtnNovaHra", "Nová hra", [] {
        if (KardelManager::instance) KardelManager::instance->newGame();
    });
    return menu;
}

}  // namespace

void BuildMenu(engine::Object& root, ShellDesign& shell) {
    engine::Object& bar = root.CreateChild("MenuBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSize({0, ShellValues::menuBarHeight});
    bar.AddComponent<engine::Image>(ShellValues::menuBarColor);

    auto& menu = shell.slots[Slot::MenuManager].AddComponent<MenuManager>();
    menu.textsApplicationVersion = shell.versionLabels;
    engine::Object& veskMenu = BuildVeskSubMenu(root, shell);
    engine::Object& kardelMenu = BuildKardelSubMenu(root);
    for (size_t i = 0; i < shell.pages.size(); ++i) {
        auto page = static_cast<Pages>(i);
        MenuButton button = BuildMenuButton(bar, page);
        MenuManager::Page record;
        record.pageGO = shell.pages[i];
        record.menuButtonImage = button.mark;
        record.menuButtonText = button.text;
        record.type = page;
        if (page == Pages::Vesk) record.nabidkaGO = veskMenu;
        if (page == Pages::Kardel) record.nabidkaGO = kardelMenu;
        menu.pages.push_back(record);
    }
}
