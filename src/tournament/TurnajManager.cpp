/*
 * Runs the match set-up as a state machine in which each step hides its screen, prepares the next
 * one and moves the state on. The OnClick handlers check and store a choice in the record before
 * they call the matching Completed method, while ActionDone calls it directly. Later steps read
 * the record rather than the earlier buttons, so a choice must be stored before the step that uses
 * it. Button groups are reused between players and tournaments, and are therefore initialized
 * again before each use.
 */
#include "tournament/TurnajManager.h"

#include <string>

#include "match_aids/TimerController.h"
#include "tournament/FractionIconController.h"
#include "tournament/FractionSelectorController.h"
#include "tournament/TurnajGameScreen.h"

namespace {

using TS = Konstanty::TurnajStates;
using Frakce = Konstanty::Frakce;

void Show(const TurnajManager::Screen& screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

void Write(const TurnajManager::Label& label, std::string text) {
    if (label) label->text = std::move(text);
}

// The second player sits across the table: what he acts on is turned half a circle.
void FaceTowards(const TurnajManager::Screen& content, int player) {
    // The angle is written for both players, so that the turn made for the second one is undone
    // when the first one acts.
    if (content) content->SetLocalRotation({0, 0, player == 1 ? 180.0f : 0.0f});
}

// The number of selected buttons of a group; `last` is the last selected one in the group's order.
int SelectedCount(const TurnajManager::Group& group, FractionSelectorController** last = nullptr) {
    int n = 0;
    for (auto& button : group)
        if (button && button->IsSelected()) {
            ++n;
            // With nothing selected `last` is not written, so the caller sets it to null
            // beforehand.
            if (last) *last = button.get();
        }
    return n;
}

// How many factions each player brings. The -1 for an unchosen type equals no possible count, so
// the faction choice cannot be confirmed then.
int RequiredCount(Konstanty::GameType type) {
    switch (type) {
        case Konstanty::GameType::BO3:
            return 3;
        case Konstanty::GameType::BO5:
            return 4;
        default:
            return -1;
    }
}

template <size_t N>
bool Contains(const std::array<Frakce, N>& row, size_t count, Frakce f) {
    // Only the first `count` slots are compared. Unused slots hold NONE, which would match a
    // button whose faction is NONE.
    for (size_t k = 0; k < count && k < N; ++k)
        if (row[k] == f) return true;
    return false;
}

// The slot of the player who picks in a pick state, none in any other state.
int PickingPlayer(TS s) {
    // The states are numbered by turn and not by slot: the player in slot 1 picks first, then the
    // one in slot 0.
    if (s == TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_1) return 1;
    if (s == TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_2) return 0;
    return -1;
}

}  // namespace

void TurnajManager::Inicializate() {
    Show(newTournamentConfirmationScreen, true);
    // All the other screens are hidden, whichever was open, because a tournament can be ended from
    // any step.
    for (auto* screen : {&chooseGameTypeScreen, &enterPlayerNameScreen, &ChooseFractionsScreen,
                         &FractionBanScreen, &ChooseFractionForGameScreen, &FractionSelectionSummaryScreen,
                         &DeckCreationTimerScreen, &GameScreen})
        Show(*screen, false);
    // A fresh record also drops the nicks, bans, wins and game number of the previous match.
    turnaj = Turnaj();
    state = TS::NEW_TOURNAMENT_CONFIRMATION;
}

void TurnajManager::ActionDone(TS stateDone) {
    // A call for a step that has already been left does nothing, so a repeated tap cannot skip a
    // screen.
    if (stateDone != state) return;
    switch (stateDone) {
        case TS::NEW_TOURNAMENT_CONFIRMATION:
            NewTournamentConfirmationCompleted();
            break;
        case TS::CHOOSE_GAME_TYPE:
            ChooseGameTypeCompleted();
            break;
        case TS::ENTER_PLAYER_1_NAME:
            state = TS::ENTER_PLAYER_2_NAME;
            break;
        case TS::ENTER_PLAYER_2_NAME:
            EnterPlayersNameCompleted();
            break;
        case TS::CHOOSE_FRACTIONS:
            ChoosingFractionsCompleted();
            break;
        case TS::PLAYER_1_IS_BANNING:
            BanFraction1Completed();
            break;
        case TS::PLAYER_2_IS_BANNING:
            BanFraction2Completed();
            break;
        case TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_1:
            ChoosingFractionForGamePlayer1Completed();
            break;
        case TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_2:
            ChoosingFractionForGamePlayer2Completed();
            break;
        case TS::FRACTION_SELECTION_SUMMARY:
            FractionSelectionSummaryCompleted();
            break;
        case TS::CREATE_DECKS:
            DeckCreationCompleted();
            break;
        default:
            break;
    }
}

void TurnajManager::NewTournamentConfirmationCompleted() {
    Show(newTournamentConfirmationScreen, false);
    Show(chooseGameTypeScreen, true);
    state = TS::CHOOSE_GAME_TYPE;
}

void TurnajManager::OnClickChooseGameType(int gameType) {
    // The type stored here later decides, through RequiredCount, how many factions each player
    // must choose.
    turnaj.SetGameType(static_cast<Konstanty::GameType>(gameType));
    if (state == TS::CHOOSE_GAME_TYPE) ChooseGameTypeCompleted();
}

void TurnajManager::ChooseGameTypeCompleted() {
    Show(chooseGameTypeScreen, false);
    ShowEnterPlayerNameScreen();
    state = TS::ENTER_PLAYER_1_NAME;
}

// One input field serves both players, so the first nick has to be removed before the second is
// typed. The placeholder also loses the red that an empty confirmation gave it.
void TurnajManager::ClearNameInput() {
    if (!nameInputField) return;
    nameInputField->SetText("");
    if (auto* placeholder = nameInputField->placeholder.get())
        placeholder->color = Konstanty::PLACEHOLDER_DEFAULT.ToColor();
}

void TurnajManager::ShowEnterPlayerNameScreen() {
    Show(enterPlayerNameScreen, true);
    Write(enterNameText, "Zadejte nick PRVNÍHO hráče");
    ClearNameInput();
}

void TurnajManager::OnClickConfirmPlayerName() {
    std::string typed = nameInputField ? nameInputField->text() : std::string();
    // A missing input field counts as an empty nick, so the state does not move on without a name.
    if (typed.empty()) {
        if (nameInputField && nameInputField->placeholder)
            nameInputField->placeholder->color = Konstanty::PLACEHOLDER_RED.ToColor();
        return;
    }
    auto nicks = turnaj.Nicks();
    // The state alone tells whose nick was typed. After the first one the same screen stays open
    // and only its prompt and field change.
    if (state == TS::ENTER_PLAYER_2_NAME) {
        nicks[1] = typed;
        turnaj.SetNicks(nicks);
        EnterPlayersNameCompleted();
    } else if (state == TS::ENTER_PLAYER_1_NAME) {
        nicks[0] = typed;
        turnaj.SetNicks(nicks);
        Write(enterNameText, "Zadejte nick DRUHÉHO hráče");
        ClearNameInput();
        state = TS::ENTER_PLAYER_2_NAME;
    }
}

void TurnajManager::EnterPlayersNameCompleted() {
    Show(enterPlayerNameScreen, false);
    // The buttons outlive the record, so selections from an earlier tournament would still be
    // counted without this.
    for (auto* group : {&fractionSelectorControllersPlayer1, &fractionSelectorControllersPlayer2})
        for (auto& button : *group)
            if (button) button->Initialize();
    int count = RequiredCount(turnaj.GameType());
    if (count > 0) {
        std::string prompt = "Vyber " + std::to_string(count) + " frakce";
        Write(chooseFractionsTextPlayer1, prompt);
        Write(chooseFractionsTextPlayer2, prompt);
    }
    Write(nickTextPlayer1, turnaj.Nicks()[0]);
    Write(nickTextPlayer2, turnaj.Nicks()[1]);
    Show(ChooseFractionsScreen, true);
    state = TS::CHOOSE_FRACTIONS;
}

bool TurnajManager::CheckChosenFractionCount() const {
    int required = RequiredCount(turnaj.GameType());
    // Both players must have exactly the required number, neither fewer nor more. For BO3, three
    // and four selected is refused.
    return SelectedCount(fractionSelectorControllersPlayer1) == required &&
           SelectedCount(fractionSelectorControllersPlayer2) == required;
}

void TurnajManager::OnClickChooseFractionConfirm() {
    if (!CheckChosenFractionCount()) return;
    Turnaj::FractionTable chosen = turnaj.ChosenFractions();
    const Group* groups[2] = {&fractionSelectorControllersPlayer1, &fractionSelectorControllersPlayer2};
    for (size_t player = 0; player < 2; ++player) {
        // Columns fill in the order of the group, not in the order of tapping. With three selected
        // buttons, columns 0 to 2 are written and, in a fresh record, 3 to 5 stay NONE.
        size_t column = 0;
        for (auto& button : *groups[player])
            if (button && button->IsSelected() && column < chosen[player].size())
                chosen[player][column++] = button->Fraction();
    }
    turnaj.SetChosenFractions(chosen);
    if (state == TS::CHOOSE_FRACTIONS) ChoosingFractionsCompleted();
}

void TurnajManager::PrepareBanButtons(int owner) {
    const auto& offered = turnaj.ChosenFractions()[static_cast<size_t>(owner)];
    for (auto& button : fractionSelectorControllersBan) {
        if (!button) continue;
        // Must run on hidden buttons as well: SelectedCount ignores visibility, so a selection
        // left from the first ban would still count in the second.
        button->Initialize();
        button->object().SetActive(false);
        // Four slots cover the largest number RequiredCount asks for, the one for BO5.
        if (Contains(offered, 4, button->Fraction())) button->object().SetActive(true);
    }
    // The banning player is the owner's opponent.
    FaceTowards(banScreenContent, 1 - owner);
}

void TurnajManager::ChoosingFractionsCompleted() {
    Show(ChooseFractionsScreen, false);
    Write(playerIsBanningText, "Hráč 1 banuje");
    Write(nickText, turnaj.Nicks()[0]);
    // The player in slot 0 bans first, so the buttons show the factions of slot 1.
    PrepareBanButtons(1);
    Show(FractionBanScreen, true);
    state = TS::PLAYER_1_IS_BANNING;
}

// True only for exactly one selected button. With several, selectedCont still points to the last
// of them, so the caller must go by the result and not by the pointer.
bool TurnajManager::CheckBanFractionCount(FractionSelectorController*& selectedCont) const {
    selectedCont = nullptr;
    return SelectedCount(fractionSelectorControllersBan, &selectedCont) == 1;
}

void TurnajManager::OnClickFractionBanConfirm() {
    FractionSelectorController* selected = nullptr;
    if (!CheckBanFractionCount(selected)) return;
    auto banned = turnaj.BannedFractions();
    if (state == TS::PLAYER_1_IS_BANNING) {
        // The ban is stored under the player who loses the faction: the first player's choice goes
        // to slot 1.
        banned[1] = selected->Fraction();
        turnaj.SetBannedFractions(banned);
        BanFraction1Completed();
    } else if (state == TS::PLAYER_2_IS_BANNING) {
        banned[0] = selected->Fraction();
        turnaj.SetBannedFractions(banned);
        BanFraction2Completed();
    }
}

// The ban screen stays open for the second ban; only its texts, buttons and rotation change.
void TurnajManager::BanFraction1Completed() {
    Write(playerIsBanningText, "Hráč 2 banuje");
    Write(nickText, turnaj.Nicks()[1]);
    PrepareBanButtons(0);
    state = TS::PLAYER_2_IS_BANNING;
}

void TurnajManager::BanFraction2Completed() {
    // The state has to change before the buttons are prepared, because
    // PrepareButtonsForChoosingFractionForGame finds the picking player from it.
    state = TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_1;
    Show(FractionBanScreen, false);
    Show(ChooseFractionForGameScreen, true);
    PrepareButtonsForChoosingFractionForGame();
}

void TurnajManager::PrepareButtonsForChoosingFractionForGame() {
    int p = PickingPlayer(state);
    if (p < 0) return;
    Write(playerIsChoosingText, p == 1 ? "Hráč 2 vybírá" : "Hráč 1 vybírá");
    auto player = static_cast<size_t>(p);
    Write(nickText2, turnaj.Nicks()[player]);
    const auto& chosen = turnaj.ChosenFractions()[player];
    const auto& won = turnaj.WinFractions()[player];
    Frakce banned = turnaj.BannedFractions()[player];
    for (auto& button : fractionSelectorControllersChooseForGame) {
        if (!button) continue;
        // Both players pick with the same buttons, so the marks and the disabled state of the
        // previous one are cleared before new ones are set.
        button->Initialize();
        button->object().SetActive(false);
        Frakce f = button->Fraction();
        if (!Contains(chosen, chosen.size(), f)) continue;
        button->object().SetActive(true);
        // The ban goes first and excludes the played mark. SetAsPlayed on an already disabled
        // button would not hide the cross, and both marks would show.
        if (f == banned) {
            button->SetAsBanned();
        } else {
            for (Frakce w : won)
                if (w == f) button->SetAsPlayed();
        }
    }
    FaceTowards(pickScreenContent, p);
}

void TurnajManager::OnClickFractionForGameConfirm() {
    int p = PickingPlayer(state);
    if (p < 0) return;
    FractionSelectorController* selected = nullptr;
    // HasCurrentGame guards the index below, since a record set from outside may carry a game
    // number beyond the six.
    if (SelectedCount(fractionSelectorControllersChooseForGame, &selected) != 1 || !turnaj.HasCurrentGame())
        return;
    Turnaj::Games games = turnaj.GameData();
    // A reference into the local copy, so the pick reaches the record only through SetGameData
    // below.
    GameData2& game = games[static_cast<size_t>(turnaj.GamePlayed())];
    GameData2::Picks picks = game.Frakce();
    picks[static_cast<size_t>(p)] = selected->Fraction();
    game.SetFrakce(picks);
    turnaj.SetGameData(games);
    if (state == TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_1) {
        state = TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_2;
        PrepareButtonsForChoosingFractionForGame();
    } else {
        ChoosingFractionForGamePlayer2Completed();
    }
}

void TurnajManager::ChoosingFractionForGamePlayer1Completed() {
    state = TS::CHOOSE_FRACTION_FOR_GAME_PLAYER_2;
    PrepareButtonsForChoosingFractionForGame();
}

void TurnajManager::ChoosingFractionForGamePlayer2Completed() {
    state = TS::FRACTION_SELECTION_SUMMARY;
    Show(ChooseFractionForGameScreen, false);
    // The icons show what the record holds, so a pick that was never stored appears as "Error"
    // without a picture.
    GameData2::Picks picks = turnaj.CurrentPicks();
    if (fractionIconController1) fractionIconController1->SetFraction(picks[0]);
    if (fractionIconController2) fractionIconController2->SetFraction(picks[1]);
    Write(nickText3Player1, turnaj.Nicks()[0]);
    Write(nickText3Player2, turnaj.Nicks()[1]);
    Show(FractionSelectionSummaryScreen, true);
}

void TurnajManager::OnClickFractionSelectionSummaryConfirm() {
    // Without this test a second tap would initialize and start the deck timer again.
    if (state == TS::FRACTION_SELECTION_SUMMARY) FractionSelectionSummaryCompleted();
}

void TurnajManager::FractionSelectionSummaryCompleted() {
    state = TS::CREATE_DECKS;
    Show(FractionSelectionSummaryScreen, false);
    if (deckCreationTimer) deckCreationTimer->Initialize();
    Show(DeckCreationTimerScreen, true);
    if (deckCreationTimer) deckCreationTimer->StartClock();
}

void TurnajManager::OnClickDeckCreationCompleted() {
    if (state == TS::CREATE_DECKS) DeckCreationCompleted();
}

void TurnajManager::DeckCreationCompleted() {
    state = TS::GAME;
    Show(DeckCreationTimerScreen, false);
    Show(GameScreen, true);
    // Comes last in the set-up, when the nicks, bans and picks it reads have been through their
    // steps.
    if (gameScreenView) gameScreenView->Show(turnaj);
}
