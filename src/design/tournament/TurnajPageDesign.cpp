/*
 * Assembles the whole tournament page: it puts the data manager and TurnajManager on their slots,
 * lays the end bar across the top and builds nine screens under it. Each screen builder stores its
 * screen and the widgets the flow needs in the manager, so the manager has to exist first. Buttons
 * reach the manager through Call, which does nothing once the manager is gone. The result hands
 * out the confirmation screen and its empty entry slot, which PlaceInEntrySlot fills later.
 */
#include "design/tournament/TurnajPageDesign.h"

#include "design/match_aids/MatchAidsDesign.h"
#include "design/tournament/FractionButtonDesign.h"
#include "design/tournament/TournamentPictures.h"
#include "design/tournament/TurnajScreens.h"
#include "engine/TextInput.h"
#include "match_aids/TimerController.h"
#include "shell/MenuManager.h"
#include "tournament/NickText.h"
#include "tournament/TurnajDataManager.h"
#include "tournament/TurnajGameScreen.h"

namespace {

using engine::Object;
using engine::Ref;
using namespace TurnajScreens;

// The deck screen's button keeps this much of the screen's bottom to itself, under the countdown.
constexpr float kDeckButtonRoom = V::actionButtonHeight + 2 * 45;
// The game screen's column in each half: the nick, the picked faction, the banned one and the match length.
constexpr float kGameNick = 80, kGameLine = 60;
// This comes to 225 plus the icon: the same heights and gaps, in the same order, as the Next calls
// in BuildGameScreen. Change both together or the column slips off centre.
constexpr float kGameColumn = kGameNick + 10 + V::gameIconSize + 10 + kGameLine + 5 + kGameLine;

// The bar is a child of the page, not of a screen, so switching screens does not take it away; the
// screens start V::endBarHeight down to leave it room.
void BuildEndBar(Object& page, TurnajManager& m) {
    Object& bar = kit::Box(
        page, {.name = "EndBar", .place = kit::TopBand(0, V::endBarHeight), .colour = V::endBarColor});
    kit::Button(bar, {.name = "BtnEndTournament",
                      .place = kit::At({1, 0.5f}, {440, 110}, {-20, 0, 0}),
                      .caption = "Ukončit turnaj",
                      .onClick = Call(m, [](TurnajManager& t) { t.OnClickEndTournament(); }),
                      .colour = V::endColor,
                      .captionStyle = captionStyle,
                      .captionMargins = {16, 0, 16, 0}});
    kit::Label(bar, {.name = "Title",
                     .place = kit::At({0, 0.5f}, {480, 110}, {50, 0, 0}),
                     .text = "Turnaj",
                     .style = {.fontSize = V::titleSize,
                               .colour = V::lightText,
                               .bold = true,
                               .hAlign = engine::HAlign::Left}});
}

// Laid out around the screen's middle; returns the screen's entry slot.
Object& BuildConfirmationScreen(Object& page, TurnajManager& m) {
    // Offsets are from the screen's middle, downwards positive. The title takes -420 to -310, the
    // text -280 to 140, the button 195 to 325 and the slot 375 to 525, so a change of one height
    // must leave these gaps open.
    Object& s = Screen(page, "NewTournamentConfirmation");
    m.newTournamentConfirmationScreen = s;
    kit::Label(s, {.name = "Title",
                   .place = kit::Centred({980, 110}, {0, -365, 0}),
                   .text = "Nový turnajový zápas",
                   .style = titleStyle});
    kit::Label(
        s, {.name = "About",
            .place = kit::Centred({940, 420}, {0, -70, 0}),
            .text = "Průvodce vás provede přípravou zápasu: délka zápasu, nicky obou hráčů, výběr frakcí, "
                    "zákazy, volba frakce pro hru a stavění balíčků. Položte telefon mezi sebe: hráč 1 "
                    "sedí u spodního okraje, hráč 2 naproti.",
            .style = bodyStyle});
    ActionButton(s, "BtnStart", "Začít nový turnaj", kit::Centred(actionSize, {0, 260, 0}),
                 Call(m, [](TurnajManager& t) { t.OnClickActionDone(0); }));
    // The slot is 60 wider and 20 higher than an action button and stays empty here; as a child of
    // this screen, whatever is put in it shows and hides with the screen.
    Object& slot = s.CreateChild("EntrySlot");
    kit::Apply(slot, kit::Centred({V::actionButtonWidth + 60, V::actionButtonHeight + 20}, {0, 450, 0}));
    return slot;
}

void BuildGameTypeScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "ChooseGameType");
    m.chooseGameTypeScreen = s;
    kit::Label(
        s,
        {.name = "Title", .place = kit::TopBand(160, 110, 50), .text = "Délka zápasu", .style = titleStyle});
    // The number tells the manager the match length: 1 for two games won, 2 for three. The centres
    // lie 220 apart, which leaves 90 between buttons 130 high.
    ActionButton(s, "BtnBO3", "Na dvě vítězné hry (BO3)", kit::Centred(actionSize, {0, -110, 0}),
                 Call(m, [](TurnajManager& t) { t.OnClickChooseGameType(1); }));
    ActionButton(s, "BtnBO5", "Na tři vítězné hry (BO5)", kit::Centred(actionSize, {0, 110, 0}),
                 Call(m, [](TurnajManager& t) { t.OnClickChooseGameType(2); }));
}

void BuildNameScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "EnterPlayerName");
    m.enterPlayerNameScreen = s;
    m.enterNameText =
        kit::Label(s, {.name = "Prompt", .place = kit::TopBand(160, 110, 50), .style = titleStyle});

    // The field and the clean-up below share kNickCharacterLimit; the hint gives the number as
    // plain text, which does not follow the constant.
    kit::FieldParts field = kit::Field(s, {.name = "NameInput",
                                           .place = kit::TopBand(340, 140, 90),
                                           .placeholder = "Nick hráče",
                                           .textStyle = nickStyle,
                                           .textMargins = {50, 15, 50, 15},
                                           .colour = V::fieldColor,
                                           .outline = V::plateOutline,
                                           .outlineWidth = 4,
                                           .corner = 20,
                                           .characterLimit = kNickCharacterLimit});
    // Typed text comes from the platform: what is not well-formed UTF-8 is replaced before it is kept.
    field.input.onValueChanged = [ref = Ref<engine::TextInput>(field.input)](const std::string& text) {
        std::string safe = SanitizedUtf8(text, kNickCharacterLimit);
        // The text is set back only if the clean-up changed it, so ordinary typing is left alone.
        // The Ref keeps the handler from touching a field that is gone.
        if (ref && safe != text) ref->SetText(std::move(safe));
    };
    m.nameInputField = field.input;

    kit::Label(s, {.name = "Hint",
                   .place = kit::TopBand(510, 130, 70),
                   .text = "Klepněte do pole a napište nick na klávesnici (nejvýše 24 znaků).",
                   .style = bodyStyle});
    ActionButton(s, "BtnConfirm", "Potvrdit nick", kit::At({0.5f, 0}, actionSize, {0, 695, 0}),
                 Call(m, [](TurnajManager& t) { t.OnClickConfirmPlayerName(); }));
}

void BuildDeckScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "DeckCreationTimer");
    m.DeckCreationTimerScreen = s;
    // The countdown is built elsewhere and gets a new placement here, filling the screen down to
    // the button's room: 130 + 2 * 45 = 220, with 45 above the button and 45 below.
    TimerController& countdown = BuildDeckBuildingCountdown(s);
    // The countdown keeps to the room above the button, however tall the screen.
    kit::Apply(countdown.object(), kit::Filling({.bottom = kDeckButtonRoom}));
    countdown.object().SetActive(true);  // the screen shows and hides it
    m.deckCreationTimer = countdown;
    ActionButton(s, "BtnDecksReady", "Balíčky jsou hotové", kit::At({0.5f, 1}, actionSize, {0, -45, 0}),
                 Call(m, [](TurnajManager& t) { t.OnClickDeckCreationCompleted(); }));
}

void BuildGameScreen(Object& page, TurnajManager& m, Ref<MenuManager> menu) {
    Object& s = Screen(page, "Game");
    m.GameScreen = s;
    // This screen's texts and icons are kept in a component on the screen, indexed by player; the
    // manager gets the screen and that view instead of a field for each widget.
    auto& view = s.AddComponent<TurnajGameScreen>();
    for (size_t player = 0; player < 2; ++player) {
        Object& half = Half(s, static_cast<int>(player));
        Stack column(kGameColumn);
        view.nickTexts[player] =
            kit::Label(half, {.name = "Nick",
                              .place = kit::Centred({980, kGameNick}, {0, column.Next(kGameNick, 10), 0}),
                              .style = titleStyle});
        view.pickedIcons[player] = BuildFractionIcon(half, "Icon", V::gameIconSize, {0.5f, 0.5f},
                                                     {0, column.Next(V::gameIconSize, 10), 0});
        view.bannedTexts[player] =
            kit::Label(half, {.name = "Banned",
                              .place = kit::Centred({980, kGameLine}, {0, column.Next(kGameLine, 5), 0}),
                              .style = lineStyle});
        view.matchLengthTexts[player] =
            kit::Label(half, {.name = "MatchLength",
                              .place = kit::Centred({980, kGameLine}, {0, column.Next(kGameLine), 0}),
                              .style = lineStyle});
    }
    m.gameScreenView = view;
    // The menu is held by Ref and checked on the click, so a page built without a menu still has
    // the button, which then does nothing.
    ActionButton(s, "BtnOpenBoard", "Hrát na desce Vesk", kit::Centred(actionSize), [menu] {
        if (menu) menu->BtnChangePage(MenuManager::Pages::Vesk);
    });
}

}  // namespace

TurnajPage BuildTurnajPage(Object& page, const ControllerSlots& slots, Ref<MenuManager> menu) {
    TournamentPictures::Register();
    slots[Slot::TurnajDataManager].AddComponent<TurnajDataManager>();
    TurnajManager& m = slots[Slot::TurnajManager].AddComponent<TurnajManager>();
    kit::Paint(page, V::screenColor, 0, true);
    BuildEndBar(page, m);
    Object& slot = BuildConfirmationScreen(page, m);
    BuildGameTypeScreen(page, m);
    BuildNameScreen(page, m);
    BuildChooseFractionsScreen(page, m);
    BuildBanScreen(page, m);
    BuildPickScreen(page, m);
    BuildSummaryScreen(page, m);
    BuildDeckScreen(page, m);
    BuildGameScreen(page, m, menu);
    // The dereference relies on BuildConfirmationScreen above having set the field.
    return {m, *m.newTournamentConfirmationScreen, slot};
}

void PlaceInEntrySlot(const TurnajPage& page, Object& entry) {
    // Moved first and placed second, since the filling placement is taken against the parent,
    // which must already be the slot.
    entry.SetParent(page.entrySlot, false);
    kit::Apply(entry, kit::Filling());
}
