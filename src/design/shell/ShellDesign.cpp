/*
 * Makes the shell's background and controllers, then connects the controllers to what the page
 * builders returned. This takes two phases: AddShellControllers puts the controllers on their
 * slots so that pages can refer to them, and BindShellControllers runs after the pages and the
 * menu are built, since it reads the parts of both. Page order is shared state here: pages, menu
 * buttons and the Pages enum are matched by index.
 */
#include "design/shell/ShellDesign.h"

#include "board_variant/VeskManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/shell/ShellPageText.h"
#include "design/shell/ShellValues.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "shell/CustomChangesManager.h"
#include "shell/TestManager.h"
#include "shell/TestovaniManager.h"

ShellBackgroundParts BuildShellBackground(engine::Object& root) {
    // Comes before the first use of a picture by its name, just below.
    RegisterShellPictures();
    engine::Object& background =
        kit::Box(root, {.name = "Background", .place = kit::Filling(), .colour = engine::Color{1, 1, 1, 1}});
    background.image()->picture = std::string(ShellValues::backgroundParchment);
    // At the same share of the screen's height on every screen: a little above the middle and lower down.
    auto watermark = [&](const char* name, float heightShare) -> engine::Text& {
        // Both anchors share one height, so the share sets the position and the size gives a fixed
        // height of 140. Sideways the anchors span the screen, and the negative width takes one
        // page margin off each side. On a 1440-high screen 0.27 puts the label's top at about 389
        // and 0.645 at about 929.
        return kit::Label(background,
                          {.name = name,
                           .place = {.anchorMin = {0, heightShare},
                                     .anchorMax = {1, heightShare},
                                     .pivot = {0.5f, 0},
                                     .size = {-2 * ShellValues::pageMargin, 140}},
                           .text = "TESTOVÁNÍ",
                           .style = {.fontSize = 120, .colour = ShellValues::watermarkColor, .bold = true}});
    };
    return {background, watermark("TestovaniText1", 0.27f), watermark("TestovaniText2", 0.645f)};
}

ShellControllers AddShellControllers(const ControllerSlots& slots) {
    // A braced list is evaluated from left to right, so the components are added in this order,
    // which has to follow the fields of ShellControllers.
    return {slots[Slot::NastaveniManager].AddComponent<NastaveniManager>(),
            slots[Slot::CustomChangesManager].AddComponent<CustomChangesManager>(),
            slots[Slot::TestManager].AddComponent<TestManager>(),
            slots[Slot::TestovaniManager].AddComponent<TestovaniManager>(),
            slots[Slot::MenuManager].AddComponent<MenuManager>()};
}

namespace {

// Needs shell.pages filled and the menu built. Entry i of the pages, button i and enum value i
// must mean the same page, or a button would light up for the wrong one.
void BindMenu(MenuManager& menu, const ShellDesign& shell, const ShellParts& parts) {
    menu.textsApplicationVersion = {parts.home.version, parts.settings.version};
    for (const TextPageParts* page : {&parts.info, &parts.guide, &parts.testing})
        if (page->version) menu.textsApplicationVersion.emplace_back(*page->version);
    for (size_t i = 0; i < shell.pages.size(); ++i) {
        auto page = static_cast<MenuManager::Pages>(i);
        MenuManager::Page record;
        record.pageGO = shell.pages[i];
        record.menuButtonImage = parts.menu.buttons[i].mark;
        record.menuButtonText = parts.menu.buttons[i].text;
        record.type = page;
        // Vesk and Kardel have sub-menus; the other records keep nabidkaGO as it was constructed.
        if (page == MenuManager::Pages::Vesk) record.nabidkaGO = parts.menu.veskMenu;
        if (page == MenuManager::Pages::Kardel) record.nabidkaGO = parts.menu.kardelMenu;
        menu.pages.push_back(record);
    }
}

}  // namespace

void BindShellControllers(const ShellDesign& shell, const ShellControllers& controllers,
                          const ShellParts& parts, VeskManager& vesk) {
    const ControllerSlots& slots = shell.slots;
    NastaveniManager& settings = controllers.settings;
    settings.backgroundSlider = parts.settings.backgroundSlider;
    settings.background = parts.background.picture;
    settings.backgrounds = ShellBackgrounds();
    // Joins the lists of six pages into one. A new page with tinted texts has to be added here, or
    // the settings controller will not receive them.
    BackgroundTinted tinted;
    for (const BackgroundTinted* page : {&parts.home.tinted, &parts.settings.tinted, &parts.info.tinted,
                                         &parts.patches.tinted, &parts.guide.tinted, &parts.testing.tinted})
        tinted.Append(*page);
    settings.textsBackgroungDependent = tinted.texts;
    settings.objectsBackgrounDependent = tinted.marks;
    settings.audioSlider = parts.settings.audioSlider;
    // The music source sits on the settings controller's own object, beside the code that handles
    // the volume slider.
    auto& music = settings.object().AddComponent<engine::AudioSource>();
    music.clip = "theme";
    music.SetVolume(ShellValues::startVolume);
    settings.audioSource = music;

    CustomChangesManager& custom = controllers.customChanges;
    // The edition's values are handed over whether or not it is switched on; applyChanges carries
    // the switch.
    custom.applyChanges = ShellValues::customEdition;
    custom.isZelmari = ShellValues::customEditionGroupName;
    custom.zelmariTextGameObject = parts.home.groupName;
    custom.isSpaceBackground = ShellValues::customEditionSpaceBackground;
    custom.spaceBackground = ShellSpaceBackground();

    controllers.test.isTest = shell.config.testBuild;
    TestovaniManager& testovani = controllers.testovani;
    // The same flag as isTest above. Both watermarks and the home page's badge are built in every
    // build, so this flag is what tells the controller which kind it is.
    testovani.testovani = shell.config.testBuild;
    testovani.testovaniTextNaPozadi1 = parts.background.testLabel1;
    testovani.testovaniTextNaPozadi2 = parts.background.testLabel2;
    testovani.testovaniTextNaPozadiHome = parts.home.testLabel;

    // The notes' controller is added this late because it needs the container of the finished
    // page.
    BindPatchesDatabaze(slots[Slot::PatchesDatabaze], parts.patches);
    BindMenu(controllers.menu, shell, parts);
    // The button belongs to the shell's sub-menu, but its click calls this manager's
    // OnClickNewRound, and the manager gets the button's object in return.
    vesk.MenuBtnNoveKolo = parts.menu.veskEndRound.object;
}
