#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board_v2/ACard.h"
#include "board_v2/ARowEffect.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// One row of the second-generation board: where its cards and effects lie, its drop area and its total.
// The rewrite keeps the row's lists but does not score them yet.
class RowController : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Object> cardsParent;
    engine::Ref<engine::Object> effectsParent;
    engine::Ref<engine::Object> droppingArea;
    engine::Ref<engine::Text> powerText;

    // The scoring is not written: the row's total is always 0.
    std::int32_t CountPoints();

    // --- properties ---
    std::int32_t PowerSum() const { return powerSum; }
    void SetPowerSum(std::int32_t v) { powerSum = v; }
    std::vector<engine::Ref<ACard>>& Cards() { return cards; }
    void SetCards(std::vector<engine::Ref<ACard>> v) { cards = std::move(v); }
    std::vector<engine::Ref<ARowEffect>>& Effects() { return effects; }
    void SetEffects(std::vector<engine::Ref<ARowEffect>> v) { effects = std::move(v); }

  private:
    std::int32_t powerSum = 0;
    std::vector<engine::Ref<ACard>> cards;
    std::vector<engine::Ref<ARowEffect>> effects;
};
