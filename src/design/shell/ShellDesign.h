#pragma once

#include <array>
#include <vector>

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "shell/MenuManager.h"
#include "shell/NastaveniManager.h"

class NoticeBoard;
struct VeskPage;

// What the shell's design functions collect while they build, for the controllers that are bound last.
class ShellDesign {
  public:
    ShellDesign(const AppConfig& config, const ControllerSlots& slots) : config(config), slots(slots) {}

    const AppConfig& config;
    const ControllerSlots& slots;
    engine::Ref<engine::Object> background;
    std::array<engine::Ref<engine::Object>, 9> pages;  // by MenuManager::Pages
    std::vector<engine::Ref<engine::Text>> backgroundTexts;
    std::vector<engine::Ref<engine::Object>> backgroundObjects;
    std::vector<engine::Ref<engine::Text>> versionLabels;
    engine::Ref<engine::Text> testLabelHome, testLabelBackground1, testLabelBackground2;
    engine::Ref<engine::Text> groupNameLabel;
    engine::Ref<engine::Slider> backgroundSlider, audioSlider;
    engine::Ref<engine::Object> notesContainer;
    engine::Ref<engine::Object> veskEndRoundButton;  // the Vesk sub-menu's end of round

    engine::Object& page(MenuManager::Pages p) const { return *pages[static_cast<size_t>(p)]; }
};

// The names of the pages' objects under "Pages", in the order of MenuManager::Pages.
inline constexpr const char* kPageNames[] = {"Home",      "Kardel",  "Vesk",  "Turnaj",   "Nastaveni",
                                             "Informace", "Patches", "Navod", "Testovani"};

// Generated background pictures, registered once with the picture library.
void RegisterShellPictures();
std::vector<NastaveniManager::Background> ShellBackgrounds();
NastaveniManager::Background ShellSpaceBackground();

// Full-screen background picture with the two testing labels.
void BuildShellBackground(engine::Object& root, ShellDesign& shell);
// Returns the home page's notice board, where other parts post what the player has to know.
NoticeBoard& BuildHomePage(engine::Object& page, ShellDesign& shell);
void BuildInformacePage(engine::Object& page, ShellDesign& shell);
void BuildNavodPage(engine::Object& page, ShellDesign& shell);
void BuildTestovaniPage(engine::Object& page, ShellDesign& shell);
// A page whose controller has not come yet shows its title.
void BuildTitledPage(engine::Object& page, ShellDesign& shell, const char* title);
void BuildNastaveniPage(engine::Object& page, ShellDesign& shell);
void BuildPatchesPage(engine::Object& page, ShellDesign& shell);
// The menu bar, the sub-menus and MenuManager.
void BuildMenu(engine::Object& root, ShellDesign& shell);
// The shell's controllers on their slots, bound to what the whole design built.
void BindShellControllers(ShellDesign& shell);
// The shell's controllers on their slots before the pages are built, so that page designs can bind to them.
void AddShellControllers(const ControllerSlots& slots);
// The release notes' controller on its slot.
void BindPatchesDatabaze(engine::Object& slot, ShellDesign& shell);
