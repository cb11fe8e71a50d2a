#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class CardController;

// The single controller of the classic board and its score engine. The scoring side (KardelManager.cpp)
// recounts the whole board after every change; the action side (KardelManagerActions.cpp) lays cards and
// effects from the tray, runs the card editor and clears the board for a new game.
class KardelManager : public engine::Behaviour {
  public:
    enum class toDrop { nothink = 0, FrFoRa = 1, horn = 2, card = 3, sun = 4 };

    struct playerPoints {
        std::int32_t row1 = 0, row2 = 0, row3 = 0, sum = 0;

        playerPoints() = default;
        playerPoints(std::int32_t Row1, std::int32_t Row2, std::int32_t Row3, std::int32_t Sum)
            : row1(Row1), row2(Row2), row3(Row3), sum(Sum) {}
    };

    static inline KardelManager* instance = nullptr;

    ~KardelManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> cardEditPanel;
    engine::Ref<CardController> cardEdit;
    engine::Ref<engine::Object> trash;
    std::array<engine::Ref<engine::Object>, 6> rows;
    std::array<engine::Ref<engine::Object>, 6> effects;
    std::array<engine::Ref<engine::Text>, 6> rowsText;
    engine::Ref<engine::Text> p1Sum, p2Sum;
    engine::Ref<engine::Object> movingCardParent;
    engine::Ref<engine::Object> centerPanel;

    // Totals of the last recount: player 1 holds rows 0-2, player 2 rows 3-5.
    playerPoints player1, player2;

    engine::Template cardPrefab;
    engine::Template freezePrefab, fogPrefab, rainPrefab;
    engine::Template hornPrefab;

    // --- scoring side ---
    void updateCardsPoints();
    engine::Routine updateCardsPointsAfterSecond(float waitTime);
    void updateCardsPointsFromAnotherScript();

    // --- action side ---
    void ShowSelectionAreasByDraggingObjectRow(toDrop type);
    void HideAllSelectionAreas();
    void CreateNewObjectByDropping(int row);
    void createSecondFrFoRa(int row);
    void OpenEdit();
    void CloseEdit();
    void DeleteCard();
    void newGame();
    // A card (values and look still to set) or an effect laid straight into a row, as a restore lays them.
    CardController* LayCard(int row);
    void LayEffect(toDrop type, int row);

    // --- properties ---
    CardController* TmpCardController() const;
    void SetTmpCardController(CardController* c);
    std::int32_t BasePower() const { return basePower; }
    void SetBasePower(std::int32_t v) { basePower = v; }
    std::int32_t Power() const { return power; }
    void SetPower(std::int32_t v) { power = v; }
    bool Hero() const { return hero; }
    void SetHero(bool v) { hero = v; }
    bool Hand() const { return hand; }
    void SetHand(bool v) { hand = v; }
    bool Horn() const { return horn; }
    void SetHorn(bool v) { horn = v; }
    bool Plus() const { return plus; }
    void SetPlus(bool v) { plus = v; }
    toDrop DroppigObject() const { return droppingObject; }
    void SetDroppigObject(toDrop v) { droppingObject = v; }

  private:
    // The recount's steps, in the order updateCardsPoints runs them.
    void SetBasePowerToPower();
    void AddWeather();
    void AddHands();
    void AddPlus();
    void AddHorn();
    void AddHornWeather();
    void UpdateUI();
    void countPoints();

    // The cards of every row, gathered once per recount so that each step walks plain lists.
    void GatherCards();
    bool HoldsEffect(int row, toDrop type) const;
    int CountEffects(int row, toDrop type) const;

    // Action side's helpers.
    engine::Object* Place(const engine::Template& prefab, engine::Object& parent, int row);
    const engine::Template& WeatherPrefab(int row) const;
    bool AddEffect(const engine::Template& prefab, int row, toDrop type);
    void ShowDropAreas(bool shown);
    int RowOf(const CardController& card) const;  // -1: not in a row

    // The card being edited: empty once that card has left the board.
    engine::Ref<CardController> tmpCardController;
    // The edit buffer: what the editor card is opened with.
    std::int32_t basePower = 0;
    std::int32_t power = 0;
    bool hero = false, hand = false, horn = false, plus = false;
    toDrop droppingObject = toDrop::nothink;

    std::array<std::vector<CardController*>, 6> cards_;
};
