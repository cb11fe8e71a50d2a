#include "design/shell/ShellDesign.h"

#include <functional>

#include "board_variant/VeskManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "match_aids/CoinFlipManager.h"
#include "shell/ArrowsHiderController.h"
#include "shell/CustomChangesManager.h"
#include "shell/TestManager.h"
#include "shell/TestovaniManager.h"

namespace {

constexpr float kArrowWidth = 110;  // the smallest finger target

engine::Text& TestLabel(engine::Object& parent, const char* name, float top) {
    engine::Text& label = ShellWidgets::Label(parent, name, "TESTOVÁNÍ", top, 140, 120);
    label.color = {0.85f, 0.1f, 0.1f, 0.18f};
    label.bold = true;
    return label;
}

// Arrows at the ends of a sideways-scrolling panel: buttons that move it by one item a tap, wide enough
// for a finger.
engine::Object& Arrow(engine::Object& view, const char* name, const char* glyph, bool left, float height,
                      std::function<void()> onTap) {
    engine::Object& arrow = view.CreateChild(name);
    arrow.SetAnchors({left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 0});
    arrow.SetPivot({left ? 0.0f : 1.0f, 0});
    arrow.SetSize({kArrowWidth, height});
    arrow.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.6f}).cornerRadius = 16;
    arrow.AddComponent<engine::Button>(std::move(onTap));
    engine::Object& text = arrow.CreateChild("Text");
    text.Stretch();
    text.AddComponent<engine::Text>(glyph, 64.0f, engine::Color{1, 1, 1, 1}).bold = true;
    return arrow;
}

void AddArrowsToTray(const ControllerSlots& slots, engine::Object& tray) {
    auto* scroll = tray.scrollView();
    engine::Object* content = scroll ? scroll->content.get() : nullptr;
    if (!content || !scroll->horizontal) return;
    // Lay the tray out once to learn how far its content can travel.
    bool wasActive = tray.activeSelf();
    tray.SetActive(true);
    engine::LayoutTree(tray);
    tray.SetActive(wasActive);
    float travel = content->layoutSize().x - tray.layoutSize().x;
    if (travel <= 0) return;

    float height = content->layoutSize().y;
    // One item's pitch: its width and the gap to the next.
    float step = content->childCount() ? content->children().front()->layoutSize().x : 0;
    if (auto* group = content->layoutGroup()) step += group->spacing;
    engine::Ref<engine::ScrollView> view = *scroll;
    engine::Object& left = Arrow(tray, "SipkaVlevo", "◀", true, height, [view, step] {
        if (view) view->ScrollBy({step, 0});
    });
    engine::Object& right = Arrow(tray, "SipkaVpravo", "▶", false, height, [view, step] {
        if (view) view->ScrollBy({-step, 0});
    });
    left.SetLocalPosition({0, content->localPosition().y, 0});
    right.SetLocalPosition({0, content->localPosition().y, 0});

    auto& arrows =
        slots[Slot::LayoutHelpers].CreateChild("EffectsTrayArrows").AddComponent<ArrowsHiderController>();
    arrows.goSipkaVlevo = left;
    arrows.goSipkaVpravo = right;
    arrows.goPanel = *content;
    // The content starts at x = 0, its left end; a unit of slack keeps the ends free of arrows.
    arrows.maxLocalPositionX = -1;
    arrows.minLocalPositionX = -travel + 1;
    engine::Ref<ArrowsHiderController> ref = arrows;
    auto previous = scroll->onValueChanged;
    scroll->onValueChanged = [ref, previous](engine::Vec2 value) {
        if (previous) previous(value);
        if (ref) ref->OnScrollpanelValueChanged();
    };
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

void BuildShellLayoutHelpers(const ControllerSlots& slots, const VeskPage& vesk) {
    if (vesk.manager.effectsPanel) AddArrowsToTray(slots, *vesk.manager.effectsPanel);
}
