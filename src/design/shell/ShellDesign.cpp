#include "design/shell/ShellDesign.h"

#include "board_variant/VeskManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "match_aids/CoinFlipManager.h"
#include "shell/CustomChangesManager.h"
#include "shell/TestManager.h"
#include "shell/TestovaniManager.h"

namespace {

engine::Text& TestLabel(engine::Object& parent, const char* name, float top) {
    engine::Text& label = ShellWidgets::Label(parent, name, "TESTOVÁNÍ", top, 140, 120);
    label.color = {0.85f, 0.1f, 0.1f, 0.18f};
    label.bold = true;
    return label;
}

}  // namespace

void BuildShellBackground(engine::Object& root, ShellDesign& shell) {
    RegisterShellPictures();
    engine::Object& background = root.CreateChild("Background");
    background.Stretch();
    background.AddComponent<engine::Image>(engine::Color{1, 1, 1, 1}, false).picture =
        std::string(ShellValues::backgroundParchment);
    shell.background = background;
    shell.testLabelBackground1 = TestLabel(background, "TestovaniText1", 520);
    shell.testLabelBackground2 = TestLabel(background, "TestovaniText2", 1240);
}

void AddShellControllers(const ControllerSlots& slots) {
    // Made before the pages so their designs can bind to them; filled in by BindShellControllers.
    slots[Slot::NastaveniManager].AddComponent<NastaveniManager>();
    slots[Slot::CustomChangesManager].AddComponent<CustomChangesManager>();
    slots[Slot::TestManager].AddComponent<TestManager>();
    slots[Slot::TestovaniManager].AddComponent<TestovaniManager>();
}

void BindShellControllers(ShellDesign& shell) {
    const ControllerSlots& slots = shell.slots;
    engine::Object& settingsSlot = slots[Slot::NastaveniManager];
    auto& settings = *settingsSlot.GetComponent<NastaveniManager>();
    if (!settings.coinFlipController)
        settings.coinFlipController =
            shell.page(MenuManager::Pages::Vesk).GetComponentInChildren<CoinFlipManager>(true);
    if (!settings.coinFlipControllerKardel)
        settings.coinFlipControllerKardel =
            shell.page(MenuManager::Pages::Kardel).GetComponentInChildren<CoinFlipManager>(true);
    settings.backgroundSlider = shell.backgroundSlider;
    settings.background = shell.background;
    settings.backgrounds = ShellBackgrounds();
    settings.textsBackgroungDependent = shell.backgroundTexts;
    settings.objectsBackgrounDependent = shell.backgroundObjects;
    settings.audioSlider = shell.audioSlider;
    auto& music = settingsSlot.AddComponent<engine::AudioSource>();
    music.clip = "theme";
    music.SetVolume(ShellValues::startVolume);
    settings.audioSource = music;

    auto& custom = *slots[Slot::CustomChangesManager].GetComponent<CustomChangesManager>();
    custom.applyChanges = ShellValues::customEdition;
    custom.isZelmari = ShellValues::customEditionGroupName;
    custom.zelmariTextGameObject = shell.groupNameLabel;
    custom.isSpaceBackground = ShellValues::customEditionSpaceBackground;
    custom.spaceBackground = ShellSpaceBackground();

    slots[Slot::TestManager].GetComponent<TestManager>()->isTest = shell.config.testBuild;
    auto& testovani = *slots[Slot::TestovaniManager].GetComponent<TestovaniManager>();
    testovani.testovani = shell.config.testBuild;
    testovani.testovaniTextNaPozadi1 = shell.testLabelBackground1;
    testovani.testovaniTextNaPozadi2 = shell.testLabelBackground2;
    testovani.testovaniTextNaPozadiHome = shell.testLabelHome;

    BindPatchesDatabaze(slots[Slot::PatchesDatabaze], shell);

    if (auto* vesk = slots[Slot::VeskManager].GetComponent<VeskManager>())
        vesk->MenuBtnNoveKolo = shell.veskEndRoundButton;
}
