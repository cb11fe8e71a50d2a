#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "common/Konstanty.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class CardControllerVesk;
class CardEditControllerVesk;
class CoinFlipManager;
class TimerManager;
class TimerBetwennRoundsController;
class BRAXO_API;

// The single controller of the variant board: what lies on the board (drops, edits, scorch, moving cards,
// the last played card, the delayed recount; VeskManagerBoard.cpp) and the match flow (new matches, rounds,
// game states, the centre panel; VeskManagerMatch.cpp).
class VeskManager : public engine::Behaviour {
  public:
    enum class toDrop {
        NOTHINK = 0,
        FRFORA = 1,
        LEZAK = 2,
        CARD = 3,
        ROZBRESK = 4,
        DEMOTIVACE = 5,
        MOVING_CARD = 6,
        SEZEHNUTI = 7,
        LAST_CARD = 8,
        SEZEHNUTI_RADA = 9,
        DABLOVA_PECKA = 10,
        DWIMERITKA = 11,
        HROM = 12,
        YRDEN = 13,
        KRVAVY_MESIC = 14
    };

    static inline VeskManager* instance = nullptr;

    ~VeskManager() override;
    void OnCreate() override;

    // --- set in the screen design ---
    std::array<engine::Ref<engine::Object>, 6> rows;
    std::array<engine::Ref<engine::Object>, 6> effects;
    engine::Ref<engine::Object> cardEditPanel;
    engine::Ref<CardEditControllerVesk> cardEdit;
    engine::Ref<engine::Object> movingCardParent;
    engine::Template cardPrefab;
    engine::Template freezePrefab, fogPrefab, rainPrefab;
    engine::Template hornPrefab;
    engine::Template rozbreskPrefab, dablovaPeckaPrefab, hromPrefab, yrdenPrefab, krvavyMesicPrefab;
    engine::Ref<engine::Text> lastPlayedCardPower;
    engine::Ref<engine::Object> lastPlayedCardHand, lastPlayedCardHorn, lastPlayedCardPlus,
        lastPlayedCardImunity, lastPlayedCardQuen;
    engine::Ref<engine::Object> lastPlayedCardDemotivace;
    engine::Ref<engine::Object> lastPlayedCardHeroImage;
    engine::Ref<engine::Object> effectsPanel;

    engine::Ref<CoinFlipManager> coinFlipController;
    engine::Ref<TimerManager> timerManager;
    float timeOfEachPlayer = 0;
    engine::Ref<BRAXO_API> braxo_api;
    engine::Ref<TimerBetwennRoundsController> timerBetweenRounds;
    float timeBeforeGame = 0;
    float timeBetweenGame = 0;
    engine::Ref<engine::Object> MenuBtnNoveKolo;
    // Told as the match goes on (may be empty): any change of where it stands (a new match, an ended
    // round, the match handed over, a match brought back), and the totals of each ended round, numbered
    // as the record counts them.
    std::function<void()> onMatchChanged;
    std::function<void(int round, int total1, int total2)> onRoundEnded;

    // --- properties ---
    toDrop DroppigObject() const { return droppingObject; }
    void SetDroppigObject(toDrop v) { droppingObject = v; }
    std::int32_t Row() const { return row; }
    void SetRow(std::int32_t v) { row = v; }
    bool IsAbleToDropToRow() const { return isAbleToDropToRow; }
    void SetIsAbleToDropToRow(bool v) { isAbleToDropToRow = v; }
    std::int32_t RowToDrop() const { return rowToDrop; }
    void SetRowToDrop(std::int32_t v) {
        rowToDrop = v;
        isAbleToDropToRow = v != -1;
    }
    TimerManager* TimeManager() const;
    Konstanty::GameState ActualGameState() const { return actualGameState; }
    bool IsTimedGame() const { return isTimedGame; }
    const Konstanty::CardVesk& LastPlayedCard() const { return lastPlayedCard; }
    const Konstanty::CardVesk& EditedCard() const { return card; }
    CardControllerVesk* TmpCardControllerVesk() const;

    // --- board side ---
    void CreateNewObjectByDropping(int row);
    void ShowSelectionAreasByDraggingObjectRow(toDrop type);
    void HideAllSelectionAreas();
    void ShowSelectionAreasForMovingCard();
    void HideAllSelectionAreasForMovingCard();
    void MoveCardToRow();
    void ZahrajSpaleni();
    void ZahrajSezehnutiRada(int row);
    void createSecondFrFoRa(int row);
    void OpenEdit(CardControllerVesk* cardController, const Konstanty::CardVesk& card, int row);
    void CloseEdit();
    void DeleteCard();
    void DuplicateCard();
    void updateLastPlayedCard();
    void OpenEffects();
    void CloseEffects();
    engine::Routine updateCardsPointsAfterSecond(float waitTime);
    void updateCardsPointsFromAnotherScript();
    void SetTmpCardControllerVesk(CardControllerVesk* c);

    // --- for the history (history/VeskHistory): lay a card or an effect anew, bring a match back ---
    CardControllerVesk* LayCard(int row, const Konstanty::CardVesk& record, int look);
    bool LayEffect(toDrop kind, int row);
    // A match read back after a restart: its step and clock, the countdown of a countdown step paused at
    // `countdownLeft`, the coin panel closed once the toss is behind it.
    void RestoreMatch(Konstanty::GameState state, bool timed, float countdownLeft);

    // --- match side ---
    void ActionDone(Konstanty::GameState state);
    void OnClickNovaHra();
    void OnClickNovaHraCasovana();
    void OnClickNewRound();
    void InitNewGame();
    void CleanRows();
    void PrepareCenterPanel();
    // The areas a drag shows over row r: where a tray item lands and where a dragged card moves to. The one
    // place that knows where the design puts them (see RowArea); empty for a row that has none.
    engine::Object* DropArea(int r) const { return RowArea(r, 1); }
    engine::Object* MoveArea(int r) const { return RowArea(r, 2); }

  private:
    // The match side's creation steps: countdown panel, chess clock, centre panel.
    void InitMatchSide();
    // Both new-match buttons: hand the ended match over and prepare the next one.
    void StartNewMatch(bool timed);
    void TellMatchChanged();

    // Board side's steps (VeskManagerBoard.cpp).
    void Recount();
    // The last (fromEnd 1: drop area) or second-to-last (2: move area) child of row r's parent.
    engine::Object* RowArea(int r, size_t fromEnd) const;
    void ShowAreas(size_t fromEnd, bool shown);
    engine::Object* CloneInto(const engine::Template& prefab, engine::Object& parent, int r);
    CardControllerVesk* CloneCard(int r, const Konstanty::CardVesk& record);
    const engine::Template& WeatherPrefab(int r) const;
    const engine::Template* EffectPrefab(toDrop kind, int r) const;
    bool AddEffect(const engine::Template& prefab, int r, bool onlyOne, toDrop kind);
    void Scorch(int firstRow, int lastRow);

    // board state
    engine::Ref<CardControllerVesk> tmpCardControllerVesk;
    Konstanty::CardVesk card;
    std::int32_t row = 0;
    toDrop droppingObject = toDrop::NOTHINK;
    Konstanty::CardVesk lastPlayedCard;
    std::int32_t rowToDrop = -1;
    bool isAbleToDropToRow = false;
    // match state
    Konstanty::GameState actualGameState = Konstanty::GameState::COIN_FLIP;
    bool isTimedGame = false;
};
