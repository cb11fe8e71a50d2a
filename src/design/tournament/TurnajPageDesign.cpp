#include "design/tournament/TurnajPageDesign.h"

#include "design/ControllerSlots.h"
#include "design/match_aids/MatchAidsDesign.h"
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/tournament/FractionButtonDesign.h"
#include "design/tournament/TournamentPictures.h"
#include "design/tournament/TournamentValues.h"
#include "design/tournament/TurnajScreenParts.h"
#include "engine/Image.h"
#include "engine/TextInput.h"
#include "match_aids/TimerController.h"
#include "shell/MenuManager.h"
#include "tournament/NickText.h"
#include "tournament/TurnajDataManager.h"
#include "tournament/TurnajGameScreen.h"
#include "tournament/TurnajManager.h"

namespace {

using engine::Object;
using engine::Ref;
using Function = FractionSelectorController::Function;
using namespace TurnajParts;
namespace V = TournamentValues;

// A handler of the manager, safe to call after the page is gone.
template <class F>
std::function<void()> Call(TurnajManager& manager, F f) {
    return [ref = Ref<TurnajManager>(manager), f] {
        if (ref) f(*ref);
    };
}

void BuildEndBar(Object& page, TurnajManager& m) {
    Object& bar = page.CreateChild("EndBar");
    ShellWidgets::PlaceTop(bar, 0, V::endBarHeight);
    bar.AddComponent<engine::Image>(V::plateOutline, false);
    Object& end = ShellWidgets::Button(bar, "BtnEndTournament", "Ukončit turnaj",
                                       Call(m, [](TurnajManager& t) { t.OnClickEndTournament(); }));
    end.SetAnchors({1, 0.5f}, {1, 0.5f});
    end.SetPivot({1, 0.5f});
    end.SetLocalPosition({-20, 0, 0});
    end.SetSize({440, 110});
    Line(bar, "Title", "Turnaj", 10, 110, V::titleSize, true).hAlign = engine::HAlign::Left;
}

// Returns the screen's entry slot.
Object& BuildConfirmationScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "NewTournamentConfirmation");
    m.newTournamentConfirmationScreen = s;
    Line(s, "Title", "Nový turnajový zápas", 160, 110, V::titleSize, true);
    Paragraph(s, "About",
              "Průvodce vás provede přípravou zápasu: délka zápasu, nicky obou hráčů, výběr frakcí, zákazy, "
              "volba frakce pro hru a stavění balíčků. Položte telefon mezi sebe: hráč 1 sedí u spodního "
              "okraje, hráč 2 naproti.",
              300, 420);
    Action(s, "BtnStart", "Začít nový turnaj", 0.5f, 260,
           Call(m, [](TurnajManager& t) { t.OnClickActionDone(0); }));
    Object& slot = s.CreateChild("EntrySlot");
    slot.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    slot.SetPivot({0.5f, 0.5f});
    slot.SetLocalPosition({0, 450, 0});
    slot.SetSize({V::actionButtonWidth + 60, V::actionButtonHeight + 20});
    return slot;
}

void BuildGameTypeScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "ChooseGameType");
    m.chooseGameTypeScreen = s;
    Line(s, "Title", "Délka zápasu", 160, 110, V::titleSize, true);
    Action(s, "BtnBO3", "Na dvě vítězné hry (BO3)", 0.5f, -110,
           Call(m, [](TurnajManager& t) { t.OnClickChooseGameType(1); }));
    Action(s, "BtnBO5", "Na tři vítězné hry (BO5)", 0.5f, 110,
           Call(m, [](TurnajManager& t) { t.OnClickChooseGameType(2); }));
}

void BuildNameScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "EnterPlayerName");
    m.enterPlayerNameScreen = s;
    m.enterNameText = Line(s, "Prompt", "", 160, 110, V::titleSize, true);

    Object& field = s.CreateChild("NameInput");
    ShellWidgets::PlaceTop(field, 340, 140, 90);
    auto& box = field.AddComponent<engine::Image>(V::fieldColor);
    box.cornerRadius = 20;
    box.outline = V::plateOutline;
    box.outlineWidth = 4;
    auto& input = field.AddComponent<engine::TextInput>();
    input.characterLimit = kNickCharacterLimit;
    input.textLabel = Line(field, "Text", "", 15, 110, V::nickSize);
    input.placeholder = Line(field, "Placeholder", "Nick hráče", 15, 110, V::nickSize);
    input.placeholder->color = Konstanty::PLACEHOLDER_DEFAULT.ToColor();
    // Typed text comes from the platform: what is not well-formed UTF-8 is replaced before it is kept.
    input.onValueChanged = [ref = Ref<engine::TextInput>(input)](const std::string& text) {
        std::string safe = SanitizedUtf8(text, kNickCharacterLimit);
        if (ref && safe != text) ref->SetText(std::move(safe));
    };
    m.nameInputField = input;

    Paragraph(s, "Hint", "Klepněte do pole a napište nick na klávesnici (nejvýše 24 znaků).", 510, 130);
    Action(s, "BtnConfirm", "Potvrdit nick", 0, 760,
           Call(m, [](TurnajManager& t) { t.OnClickConfirmPlayerName(); }));
}

void BuildChooseFractionsScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "ChooseFractions");
    m.ChooseFractionsScreen = s;
    for (int player = 0; player < 2; ++player) {
        Object& half = Half(s, player);
        auto& prompt = Line(half, "Prompt", "Vyber frakce", 20, 90, V::titleSize, true);
        auto& nick = Line(half, "Nick", "", 110, 80, V::nickSize);
        FractionGroup group = BuildFractionGroup(half, "Fractions", Function::STANDARD, 210, 3);
        (player == 0 ? m.chooseFractionsTextPlayer1 : m.chooseFractionsTextPlayer2) = prompt;
        (player == 0 ? m.nickTextPlayer1 : m.nickTextPlayer2) = nick;
        (player == 0 ? m.fractionSelectorControllersPlayer1 : m.fractionSelectorControllersPlayer2) =
            group.buttons;
    }
    Action(s, "BtnConfirm", "Potvrdit výběr", 0.5f, 0,
           Call(m, [](TurnajManager& t) { t.OnClickChooseFractionConfirm(); }));
}

// The ban and pick screens: one player acts at a time, on contents turned towards him.
struct OnePlayerScreen {
    Object& screen;
    Object& content;
    engine::Text& prompt;
    engine::Text& nick;
    FractionGroup group;
};

OnePlayerScreen BuildOnePlayerScreen(Object& page, const char* name, Function function, const char* hint,
                                     const char* confirm, std::function<void()> onConfirm) {
    Object& s = Screen(page, name);
    Object& content = Facing(s);
    auto& prompt = Line(content, "Prompt", "", 120, 110, V::titleSize, true);
    auto& nick = Line(content, "Nick", "", 240, 90, V::nickSize);
    Paragraph(content, "Hint", hint, 350, 130);
    FractionGroup group = BuildFractionGroup(content, "Fractions", function, 520, 4);
    Action(content, "BtnConfirm", confirm, 0, 1160, std::move(onConfirm));
    return {s, content, prompt, nick, std::move(group)};
}

void BuildBanScreen(Object& page, TurnajManager& m) {
    OnePlayerScreen ban = BuildOnePlayerScreen(
        page, "FractionBan", Function::ONLY_ONE, "Zakaž jednu frakci soupeře: v této hře ji hrát nebude.",
        "Potvrdit zákaz", Call(m, [](TurnajManager& t) { t.OnClickFractionBanConfirm(); }));
    m.FractionBanScreen = ban.screen;
    m.banScreenContent = ban.content;
    m.playerIsBanningText = ban.prompt;
    m.nickText = ban.nick;
    m.fractionSelectorControllersBan = ban.group.buttons;
}

void BuildPickScreen(Object& page, TurnajManager& m) {
    OnePlayerScreen pick = BuildOnePlayerScreen(
        page, "ChooseFractionForGame", Function::FOUR_STATE_ONLY_ONE,
        "Vyber frakci pro hru. Přeškrtnutou ti soupeř zakázal, zaškrtnutou jsi už vyhrál.", "Potvrdit frakci",
        Call(m, [](TurnajManager& t) { t.OnClickFractionForGameConfirm(); }));
    m.ChooseFractionForGameScreen = pick.screen;
    m.pickScreenContent = pick.content;
    m.playerIsChoosingText = pick.prompt;
    m.nickText2 = pick.nick;
    m.fractionSelectorControllersChooseForGame = pick.group.buttons;
}

void BuildSummaryScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "FractionSelectionSummary");
    m.FractionSelectionSummaryScreen = s;
    for (int player = 0; player < 2; ++player) {
        Object& half = Half(s, player);
        Line(half, "Title", player == 0 ? "Hráč 1 hraje" : "Hráč 2 hraje", 30, 90, V::titleSize, true);
        auto& nick = Line(half, "Nick", "", 130, 80, V::nickSize);
        auto& icon = BuildFractionIcon(half, "Icon", 240, V::iconSize);
        (player == 0 ? m.nickText3Player1 : m.nickText3Player2) = nick;
        (player == 0 ? m.fractionIconController1 : m.fractionIconController2) = icon;
    }
    Action(s, "BtnConfirm", "Stavět balíčky", 0.5f, 0,
           Call(m, [](TurnajManager& t) { t.OnClickFractionSelectionSummaryConfirm(); }));
}

void BuildDeckScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "DeckCreationTimer");
    m.DeckCreationTimerScreen = s;
    TimerController& countdown = BuildDeckBuildingCountdown(s);
    countdown.object().SetActive(true);  // the screen shows and hides it
    m.deckCreationTimer = countdown;
    Action(s, "BtnDecksReady", "Balíčky jsou hotové", 0.5f, 560,
           Call(m, [](TurnajManager& t) { t.OnClickDeckCreationCompleted(); }));
}

void BuildGameScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "Game");
    m.GameScreen = s;
    auto& view = s.AddComponent<TurnajGameScreen>();
    for (size_t player = 0; player < 2; ++player) {
        Object& half = Half(s, static_cast<int>(player));
        view.nickTexts[player] = Line(half, "Nick", "", 20, 90, V::titleSize, true);
        view.pickedIcons[player] = BuildFractionIcon(half, "Icon", 120, 260);
        view.bannedTexts[player] = Line(half, "Banned", "", 395, 70, V::bodySize);
        view.matchLengthTexts[player] = Line(half, "MatchLength", "", 465, 70, V::bodySize);
    }
    m.gameScreenView = view;
    Object& board = Action(s, "BtnOpenBoard", "Hrát na desce Vesk", 0.5f, 0, [] {
        if (MenuManager::instance) MenuManager::instance->BtnChangePage(MenuManager::Pages::Vesk);
    });
    board.SetSize({V::actionButtonWidth, V::actionButtonHeight});
}

}  // namespace

TurnajPage BuildTurnajPage(Object& page, ShellDesign& shell) {
    TournamentPictures::Register();
    shell.slots[Slot::TurnajDataManager].AddComponent<TurnajDataManager>();
    TurnajManager& m = shell.slots[Slot::TurnajManager].AddComponent<TurnajManager>();
    page.AddComponent<engine::Image>(V::screenColor);
    BuildEndBar(page, m);
    Object& slot = BuildConfirmationScreen(page, m);
    BuildGameTypeScreen(page, m);
    BuildNameScreen(page, m);
    BuildChooseFractionsScreen(page, m);
    BuildBanScreen(page, m);
    BuildPickScreen(page, m);
    BuildSummaryScreen(page, m);
    BuildDeckScreen(page, m);
    BuildGameScreen(page, m);
    return {m, *m.newTournamentConfirmationScreen, slot};
}

void PlaceInEntrySlot(const TurnajPage& page, Object& entry) {
    entry.SetParent(page.entrySlot, false);
    entry.Stretch();
}
