#pragma once

#include <array>
#include <vector>

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "design/kit/Widgets.h"
#include "design/shell/ShellPageText.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "shell/MenuManager.h"
#include "shell/NastaveniManager.h"

class CustomChangesManager;
class KardelManager;
class NoticeBoard;
class TestManager;
class TestovaniManager;
class VeskManager;
struct VeskPage;
namespace engine {
class Slider;
}

// What every page's builder may need: the run's choices, the controller slots and the nine pages.
class ShellDesign {
  public:
    ShellDesign(const AppConfig& config, const ControllerSlots& slots) : config(config), slots(slots) {}

    const AppConfig& config;
    const ControllerSlots& slots;
    std::array<engine::Ref<engine::Object>, 9> pages;  // by MenuManager::Pages

    engine::Object& page(MenuManager::Pages p) const { return *pages[static_cast<size_t>(p)]; }
};

// The names of the pages' objects under "Pages", in the order of MenuManager::Pages.
inline constexpr const char* kPageNames[] = {"Home",      "Kardel",  "Vesk",  "Turnaj",   "Nastaveni",
                                             "Informace", "Patches", "Navod", "Testovani"};

// The shell's controllers, on their slots before the pages are built so that page designs can bind to them;
// BindShellControllers fills them in.
struct ShellControllers {
    NastaveniManager& settings;
    CustomChangesManager& customChanges;
    TestManager& test;
    TestovaniManager& testovani;
    MenuManager& menu;
};
ShellControllers AddShellControllers(const ControllerSlots& slots);

// Generated background pictures, registered once with the picture library.
void RegisterShellPictures();
std::vector<NastaveniManager::Background> ShellBackgrounds();
NastaveniManager::Background ShellSpaceBackground();

// The full-screen background picture with the two testing watermarks.
struct ShellBackgroundParts {
    engine::Object& picture;
    engine::Text& testLabel1;
    engine::Text& testLabel2;
};
ShellBackgroundParts BuildShellBackground(engine::Object& root);

struct HomePageParts {
    NoticeBoard& notices;     // where other parts post what the player has to know
    engine::Text& groupName;  // the custom edition writes its group's name here
    engine::Text& testLabel;
    engine::Text& version;
    kit::ButtonParts pastMatches;  // opens the past matches, bound once the variant board's panels exist
    BackgroundTinted tinted;
};
HomePageParts BuildHomePage(engine::Object& page, const ShellDesign& shell);

// A page of paragraphs under a heading: information, guide, testing.
struct TextPageParts {
    engine::Text& title;
    engine::Text* version = nullptr;  // the pages that show the version
    BackgroundTinted tinted;
};
TextPageParts BuildInformacePage(engine::Object& page, const ShellDesign& shell);
TextPageParts BuildNavodPage(engine::Object& page);
TextPageParts BuildTestovaniPage(engine::Object& page, const ShellDesign& shell);

struct SettingsPageParts {
    engine::Slider& backgroundSlider;
    engine::Slider& audioSlider;
    std::vector<kit::ButtonParts> links;
    engine::Text& version;
    BackgroundTinted tinted;
};
SettingsPageParts BuildNastaveniPage(engine::Object& page, const ShellDesign& shell,
                                     NastaveniManager& settings);

struct PatchesPageParts {
    engine::Object& notesContainer;  // the release notes' views stack here
    BackgroundTinted tinted;
};
PatchesPageParts BuildPatchesPage(engine::Object& page);
// The release notes' controller on its slot, with the page's container and the note view template.
void BindPatchesDatabaze(engine::Object& slot, const PatchesPageParts& patches);

// A menu-bar button: the whole cell takes the finger; its mark and its text turn green while its page is
// open.
struct MenuBarButton {
    engine::Object& object;
    engine::Image& mark;
    engine::Text& text;
};
// The controllers the menu's buttons act on.
struct MenuTargets {
    MenuManager& menu;
    VeskManager& vesk;
    KardelManager& kardel;
};
struct ShellMenuParts {
    engine::Object& bar;
    std::vector<MenuBarButton> buttons;  // by MenuManager::Pages
    engine::Object& veskMenu;
    kit::ButtonParts veskNewGame, veskNewTimedGame, veskEndRound;
    engine::Object& kardelMenu;
    kit::ButtonParts kardelNewGame;
};
// The menu bar and the sub-menus above it.
ShellMenuParts BuildMenu(engine::Object& root, MenuTargets targets);

// Everything of the shell that its controllers are bound to.
struct ShellParts {
    ShellBackgroundParts background;
    HomePageParts home;
    SettingsPageParts settings;
    TextPageParts info;
    PatchesPageParts patches;
    TextPageParts guide;
    TextPageParts testing;
    ShellMenuParts menu;
};
// The shell's controllers bound to what the whole design built, and the release notes' controller on its
// slot.
void BindShellControllers(const ShellDesign& shell, const ShellControllers& controllers,
                          const ShellParts& parts, VeskManager& vesk);
