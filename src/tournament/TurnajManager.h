#pragma once

#include <array>
#include <vector>

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "tournament/Turnaj.h"

class FractionSelectorController;
class FractionIconController;
class TimerController;
class TurnajGameScreen;

// The tournament page: leads two players through the set-up of a match, one screen at a time, from the
// confirmation of a new tournament to the game screen, and keeps what they chose in a Turnaj record.
class TurnajManager : public engine::Behaviour {
  public:
    using Group = std::vector<engine::Ref<FractionSelectorController>>;
    using Screen = engine::Ref<engine::Object>;
    using Label = engine::Ref<engine::Text>;

    // --- set in the screen design ---
    Screen newTournamentConfirmationScreen, chooseGameTypeScreen, enterPlayerNameScreen,
        ChooseFractionsScreen, FractionBanScreen, ChooseFractionForGameScreen, FractionSelectionSummaryScreen,
        DeckCreationTimerScreen, GameScreen;
    engine::Ref<engine::TextInput> nameInputField;
    Label enterNameText;
    Label chooseFractionsTextPlayer1, nickTextPlayer1;
    Group fractionSelectorControllersPlayer1;
    Label chooseFractionsTextPlayer2, nickTextPlayer2;
    Group fractionSelectorControllersPlayer2;
    Label playerIsBanningText, nickText;
    Group fractionSelectorControllersBan;
    Group fractionSelectorControllersChooseForGame;
    Label playerIsChoosingText, nickText2;
    engine::Ref<FractionIconController> fractionIconController1, fractionIconController2;
    Label nickText3Player1, nickText3Player2;
    engine::Ref<TimerController> deckCreationTimer;
    // The ban and pick screens' contents, turned towards the player who acts (the second player sits across
    // the table); may be empty.
    Screen banScreenContent, pickScreenContent;
    // Fills the game screen from the record when it is shown; may be empty.
    engine::Ref<TurnajGameScreen> gameScreenView;

    void OnFirstRun() override { Inicializate(); }

    // --- button handlers ---
    void OnClickActionDone(int stateDone) { ActionDone(static_cast<Konstanty::TurnajStates>(stateDone)); }
    void OnClickChooseGameType(int gameType);
    void OnClickConfirmPlayerName();
    void OnClickChooseFractionConfirm();
    void OnClickFractionBanConfirm();
    void OnClickFractionForGameConfirm();
    void OnClickFractionSelectionSummaryConfirm();
    void OnClickDeckCreationCompleted();
    void OnClickEndTournament() { Inicializate(); }

    void Inicializate();
    // Leaves the screen of stateDone without storing its choices; nothing when stateDone is not the state.
    void ActionDone(Konstanty::TurnajStates stateDone);

    Konstanty::TurnajStates State() const { return state; }
    const Turnaj& Record() const { return turnaj; }
    // The record is replaced as a whole, as a tournament restored from elsewhere would be.
    void SetRecord(const Turnaj& record) { turnaj = record; }

  private:
    void NewTournamentConfirmationCompleted();
    void ChooseGameTypeCompleted();
    void EnterPlayersNameCompleted();
    void ChoosingFractionsCompleted();
    void BanFraction1Completed();
    void BanFraction2Completed();
    void ChoosingFractionForGamePlayer1Completed();
    void ChoosingFractionForGamePlayer2Completed();
    void FractionSelectionSummaryCompleted();
    void DeckCreationCompleted();
    void ShowEnterPlayerNameScreen();
    void PrepareButtonsForChoosingFractionForGame();
    bool CheckChosenFractionCount() const;
    bool CheckBanFractionCount(FractionSelectorController*& selectedCont) const;

    // Shows on the ban screen only the buttons of the factions that `owner` brings.
    void PrepareBanButtons(int owner);
    void ClearNameInput();

    Konstanty::TurnajStates state = Konstanty::TurnajStates::NEW_TOURNAMENT_CONFIRMATION;
    Turnaj turnaj;
};
