/*
 * Runs the menu from a list of page records: BtnChangePage looks up a record by its type, hides
 * the pages, shows the new one and marks its button. It also updates currentPage and pageChanges,
 * which showPage and hidePages leave alone. Sub-menus are handled apart: a page switch does not
 * close them, that takes hideNabidky. Hiding or showing a menu button recounts the active buttons
 * beside it and refits the sub-menu to them.
 */
#include "shell/MenuManager.h"

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "engine/Scene.h"
#include "shell/TestManager.h"

// A newer object's OnCreate may already have taken instance over, so only the current holder
// clears it.
MenuManager::~MenuManager() {
    if (instance == this) instance = nullptr;
}

void MenuManager::OnCreate() {
    instance = this;
}

std::string MenuManager::VersionText(const std::string& version, bool isTest) {
    std::string text = "Verze aplikace " + version;
    if (isTest) text += " Testování";
    return text;
}

void MenuManager::OnFirstRun() {
    // Without a TestManager the app counts as a normal build.
    bool isTest = TestManager::instance && TestManager::instance->IsTest();
    std::string text = VersionText(scene()->platform().Version(), isTest);
    for (const auto& label : textsApplicationVersion) {
        if (!label) continue;
        label->text = text;
        label->color = (isTest ? Konstanty::TEST_BUILD_RED : Konstanty::BLACK).ToColor();
    }
    BtnChangePage(Pages::Home);
}

// The first record of a type wins. An unlisted type gives an empty record, so callers test each
// reference before using it.
MenuManager::Page MenuManager::getPage(Pages page) const {
    for (const Page& p : pages)
        if (p.type == page) return p;
    return Page{};
}

void MenuManager::setColorMenuButtons(engine::Color color) {
    for (const Page& p : pages) {
        if (p.menuButtonImage) p.menuButtonImage->color = color;
        if (p.menuButtonText) p.menuButtonText->color = color;
    }
}

void MenuManager::hidePages() {
    for (const Page& p : pages)
        if (p.pageGO) p.pageGO->SetActive(false);
}

void MenuManager::hideNabidky() {
    for (const Page& p : pages)
        if (p.nabidkaGO) p.nabidkaGO->SetActive(false);
}

void MenuManager::showPage(Pages page) {
    if (Page p = getPage(page); p.pageGO) p.pageGO->SetActive(true);
}

void MenuManager::showNabidka(Pages page) {
    if (Page p = getPage(page); p.nabidkaGO) p.nabidkaGO->SetActive(true);
}

void MenuManager::BtnChangePage(Pages i) {
    if (i == currentPage) {
        showNabidka(i);
        return;
    }
    // Every button goes white before the new one turns green, which clears the old mark without
    // looking up whose it was.
    setColorMenuButtons(Konstanty::WHITE.ToColor());
    hidePages();
    currentPage = i;
    ++pageChanges;
    Page page = getPage(i);
    // A record that is missing reads as Home, so only a real Vesk record asks for the recount.
    if (page.type == Pages::Vesk && VeskManager::instance)
        VeskManager::instance->updateCardsPointsFromAnotherScript();
    if (page.pageGO) page.pageGO->SetActive(true);
    engine::Color green = Konstanty::SELECTED_GREEN.ToColor();
    if (page.menuButtonImage) page.menuButtonImage->color = green;
    if (page.menuButtonText) page.menuButtonText->color = green;
}

void MenuManager::ShowTurnajConfirmation() {
    hideNabidky();
    if (turnajConfirmation) turnajConfirmation->SetActive(true);
}

void MenuManager::HideTurnajConfirmation() {
    if (turnajConfirmation) turnajConfirmation->SetActive(false);
}

void MenuManager::HideMenuBtn(engine::Object* menuBtn) {
    if (menuBtn) menuBtn->SetActive(false);
    // The count is taken after the switch, so the button just hidden is left out. A missing button
    // or parent counts as -1, but the menu is then null too and no resize happens.
    UpdateMenuBackground(menuBtn ? menuBtn->parent() : nullptr, GetActiveChildCount(menuBtn));
}

void MenuManager::ShowMenuBtn(engine::Object* menuBtn) {
    if (menuBtn) menuBtn->SetActive(true);
    UpdateMenuBackground(menuBtn ? menuBtn->parent() : nullptr, GetActiveChildCount(menuBtn));
}

int MenuManager::GetActiveChildCount(engine::Object* obj) {
    engine::Scene* s = scene();
    if (!obj) {
        if (s) s->platform().LogError("GameObject is null!");
        return -1;
    }
    engine::Object* parent = obj->parent();
    if (!parent) {
        if (s) s->platform().LogWarning("This GameObject has no parent.");
        return -1;
    }
    int count = 0;
    for (const auto& child : parent->children())
        if (child->activeSelf()) ++count;
    return count;
}

void MenuManager::UpdateMenuBackground(engine::Object* menu, int MenuBtnCount) {
    if (!menu) return;
    // The height above the screen's bottom edge, turned into our downward y.
    float heightAboveBottom = MenuBtnCount * Konstanty::MENU_BUTTON_HEIGHT / 2 + Konstanty::MENU_BAR_HEIGHT;
    engine::Vec3 p = menu->worldPosition();
    // With 3 buttons the middle lies 1.5 button heights above the menu bar, and the 3 heights set
    // below reach from there down to the bar's top.
    menu->SetWorldPosition({p.x, scene()->referenceSize().y - heightAboveBottom, p.z});
    menu->SetSize({menu->size().x, MenuBtnCount * Konstanty::MENU_BUTTON_HEIGHT});
}
