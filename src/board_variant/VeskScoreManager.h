#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class BRAXO_API;
class CardControllerVesk;

// The variant score engine. Every recount starts each card from its base strength and applies the rules
// row by row in a fixed order; nothing carries over between recounts but the records and effect objects.
class VeskScoreManager : public engine::Behaviour {
  public:
    struct playerPoints {
        std::int32_t row1 = 0, row2 = 0, row3 = 0, sum = 0;

        playerPoints() = default;
        playerPoints(std::int32_t Row1, std::int32_t Row2, std::int32_t Row3, std::int32_t Sum)
            : row1(Row1), row2(Row2), row3(Row3), sum(Sum) {}
        void countSum() { sum = row1 + row2 + row3; }
    };
    // jePocasi, jeLezak, jeDablovaPecka, jeHrom, jeKrvavyMesic
    using RowEffects = std::tuple<bool, bool, bool, bool, bool>;

    static inline VeskScoreManager* instance = nullptr;

    ~VeskScoreManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    std::array<engine::Ref<engine::Text>, 6> rowsText;
    engine::Ref<engine::Text> p1Sum, p2Sum;
    engine::Ref<BRAXO_API> braxo_api;
    // Taken from VeskManager when the screen tree first runs.
    std::array<engine::Ref<engine::Object>, 6> effects;
    std::array<engine::Ref<engine::Object>, 6> rows;

    // Totals of the last recount; player 1 holds rows 0-2, player 2 rows 3-5.
    playerPoints player1, player2;

    // Recounts the whole board, shows it and posts the two totals.
    void updateCardsPoints();
    void InitializateStart() { updateCardsPoints(); }
    // The recount and its labels without the post.
    void recountBoard();

    std::int32_t ProcessRow(int rowIndex);
    RowEffects GetRowEffects(int rowIndex);

  private:
    void ResetPowerToBase(int rowIndex);
    void ApplyZesileni(int rowIndex);
    void ApplyPocasi(int rowIndex, bool jePocasi, bool jeKrvavyMesic);
    void ApplyPevnePouto(int rowIndex, bool jePocasi, bool jeKrvavyMesic);
    void ApplyPovzbuzeni(int rowIndex, bool jeKrvavyMesic);
    void ApplyRozbresk(int rowIndex);
    void ApplyDemotivace(int rowIndex);
    void ApplyYrden(int rowIndex);
    void ApplyLezak(int rowIndex, bool jeLezak, bool jeDablovaPecka);
    void ApplyDablovaPecka(int rowIndex, bool jeDablovaPecka, bool jeLezak);
    void UpdateUI(int rowIndex);
    std::int32_t countPoints(int rowIndex, bool jeHrom);
    std::int32_t ApplyHrom(int rowIndex, bool jeHrom);

    // How many bond givers of each base a row holds. Givers have base 1 or more, so base 0 marks a free
    // slot; the slots stay allocated between rows and recounts.
    class BondTally {
      public:
        void Reset(std::size_t givers);
        void Add(std::int32_t base);
        std::int32_t Count(std::int32_t base) const;

      private:
        std::size_t Slot(std::int32_t base) const;

        struct Entry {
            std::int32_t base = 0, count = 0;
        };
        std::vector<Entry> slots_;
        std::size_t mask_ = 0;
        int bits_ = 0;
    };

    void PostScore();
    // The cards of the row being processed, gathered once so that each step walks a plain list.
    std::vector<CardControllerVesk*>& Cards(int rowIndex);
    // How many effect objects of each kind (indexed by VeskManager::toDrop) lie in the row's effect area;
    // counted once inside one ProcessRow, like the cards.
    using EffectCounts = std::array<int, 15>;
    const EffectCounts& EffectsIn(int rowIndex);

    std::vector<CardControllerVesk*> cards_;
    BondTally bondGivers_;
    int cardsRow_ = -1;
    EffectCounts effectCounts_{};
    int effectsRow_ = -1;
    int processingRow_ = -1;  // the row ProcessRow is counting, else -1
};
