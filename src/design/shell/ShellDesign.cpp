#include "design/shell/ShellDesign.h"

#include <functional>

#include "board_variant/VeskManager.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskPageDesign.h"
#include "design/shell/ShellPageText.h"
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
#include "shell/SizeEditor_Rows.h"
#include "shell/TestManager.h"
#include "shell/TestovaniManager.h"

namespace {

constexpr float kArrowWidth = 110;  // the smallest finger target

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

ShellBackgroundParts BuildShellBackground(engine::Object& root) {
    RegisterShellPictures();
    engine::Object& background =
        kit::Box(root, {.name = "Background", .place = kit::Filling(), .colour = engine::Color{1, 1, 1, 1}});
    background.image()->picture = std::string(ShellValues::backgroundParchment);
    // At the same share of the screen's height on every screen: a little above the middle and lower down.
    auto watermark = [&](const char* name, float heightShare) -> engine::Text& {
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
    return {slots[Slot::NastaveniManager].AddComponent<NastaveniManager>(),
            slots[Slot::CustomChangesManager].AddComponent<CustomChangesManager>(),
            slots[Slot::TestManager].AddComponent<TestManager>(),
            slots[Slot::TestovaniManager].AddComponent<TestovaniManager>(),
            slots[Slot::MenuManager].AddComponent<MenuManager>()};
}

namespace {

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
    if (!settings.coinFlipController)
        settings.coinFlipController =
            shell.page(MenuManager::Pages::Vesk).GetComponentInChildren<CoinFlipManager>(true);
    if (!settings.coinFlipControllerKardel)
        settings.coinFlipControllerKardel =
            shell.page(MenuManager::Pages::Kardel).GetComponentInChildren<CoinFlipManager>(true);
    settings.backgroundSlider = parts.settings.backgroundSlider;
    settings.background = parts.background.picture;
    settings.backgrounds = ShellBackgrounds();
    BackgroundTinted tinted;
    for (const BackgroundTinted* page : {&parts.home.tinted, &parts.settings.tinted, &parts.info.tinted,
                                         &parts.patches.tinted, &parts.guide.tinted, &parts.testing.tinted})
        tinted.Append(*page);
    settings.textsBackgroungDependent = tinted.texts;
    settings.objectsBackgrounDependent = tinted.marks;
    settings.audioSlider = parts.settings.audioSlider;
    auto& music = settings.object().AddComponent<engine::AudioSource>();
    music.clip = "theme";
    music.SetVolume(ShellValues::startVolume);
    settings.audioSource = music;

    CustomChangesManager& custom = controllers.customChanges;
    custom.applyChanges = ShellValues::customEdition;
    custom.isZelmari = ShellValues::customEditionGroupName;
    custom.zelmariTextGameObject = parts.home.groupName;
    custom.isSpaceBackground = ShellValues::customEditionSpaceBackground;
    custom.spaceBackground = ShellSpaceBackground();

    controllers.test.isTest = shell.config.testBuild;
    TestovaniManager& testovani = controllers.testovani;
    testovani.testovani = shell.config.testBuild;
    testovani.testovaniTextNaPozadi1 = parts.background.testLabel1;
    testovani.testovaniTextNaPozadi2 = parts.background.testLabel2;
    testovani.testovaniTextNaPozadiHome = parts.home.testLabel;

    BindPatchesDatabaze(slots[Slot::PatchesDatabaze], parts.patches);
    BindMenu(controllers.menu, shell, parts);
    vesk.MenuBtnNoveKolo = parts.menu.veskEndRound.object;
}

void BuildShellLayoutHelpers(const ControllerSlots& slots, const VeskPage& vesk) {
    // The rows' gaps follow the halves' height only where a half is taller than the minimum panel: on a
    // shorter half the minimum gap would push its three rows out of it.
    engine::Object* half1 = &vesk.player1Rows;
    engine::Object* half2 = &vesk.player2Rows;
    auto tallEnough = [](engine::Object* half) {
        return half && half->layoutGroup() && half->layoutSize().y > SizeEditor_Rows::MINIMAL_PANEL_HEIGHT;
    };
    if (tallEnough(half1) && tallEnough(half2)) {
        auto& rows = slots[Slot::LayoutHelpers].CreateChild("RowGaps").AddComponent<SizeEditor_Rows>();
        rows.panelPlayer1 = half1;
        rows.panelPlayer2 = half2;
    }
    if (vesk.manager.effectsPanel) AddArrowsToTray(slots, *vesk.manager.effectsPanel);
}
