#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// Switches the app's pages, marks the open page's menu button, opens and closes the sub-menus (nabídky)
// and writes the version labels.
class MenuManager : public engine::Behaviour {
  public:
    enum class Pages {
        Home = 0,
        Kardel = 1,
        Vesk = 2,
        Turnaj = 3,
        Nastaveni = 4,
        Informace = 5,
        Patches = 6,
        Navod = 7,
        Testovani = 8
    };

    // One page with its sub-menu and its menu-bar button; any of the references may be empty.
    struct Page {
        engine::Ref<engine::Object> pageGO;
        engine::Ref<engine::Object> nabidkaGO;
        engine::Ref<engine::Image> menuButtonImage;
        engine::Ref<engine::Text> menuButtonText;
        Pages type = Pages::Home;

        Page() = default;
        Page(const Page& other) = default;
        Page& operator=(const Page& other) = default;
    };

    static inline MenuManager* instance = nullptr;

    ~MenuManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    std::vector<engine::Ref<engine::Text>> textsApplicationVersion;
    std::vector<Page> pages;
    engine::Ref<engine::Object> turnajConfirmation;

    Pages currentPage = Pages::Kardel;  // not Home, so that the first BtnChangePage(Home) opens the page
    // Counts the switches of page, so that a way back can tell whether the player has gone elsewhere since.
    unsigned pageChanges = 0;

    Page getPage(Pages page) const;
    void setColorMenuButtons(engine::Color color);
    void hidePages();
    void hideNabidky();
    void showPage(Pages page);
    void showNabidka(Pages page);
    // The menu-bar buttons: a tap on the open page's button opens its sub-menu, any other switches pages.
    void BtnChangePage(Pages i);
    void ShowTurnajConfirmation();
    void HideTurnajConfirmation();
    void HideMenuBtn(engine::Object* menuBtn);
    void ShowMenuBtn(engine::Object* menuBtn);
    // Active siblings of obj, obj included; -1 when obj is missing or has no parent.
    int GetActiveChildCount(engine::Object* obj);
    // Fits a sub-menu to its visible buttons, its lower edge staying on the menu bar's top.
    void UpdateMenuBackground(engine::Object* menu, int MenuBtnCount);

    // The version text: "Verze aplikace " with the platform's version, and the test suffix in a test build.
    static std::string VersionText(const std::string& version, bool isTest);
};
