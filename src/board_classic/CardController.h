#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// A card on the classic board, and the editor's own card: its values, which the score engine reads and
// writes through the properties, and its view. The editor's controls act on the editor card only.
class CardController : public engine::Behaviour {
  public:
    // --- set in the card template ---
    engine::Ref<engine::Text> powerText;  // base strength
    engine::Ref<engine::Object> heroGameObject, handGameObject, hornGameObject, plusGameObject;
    // Their glyphs: white on the unset black, black on the set flags' light gold and green.
    engine::Ref<engine::Text> heroGlyph, handGlyph, hornGlyph, plusGlyph;
    engine::Ref<engine::Text> powerLeftText;
    engine::Ref<engine::Object> handLeftGameObject, hornLeftGameObject, plusLeftGameObject;
    engine::Ref<engine::Text> powerRightText;
    engine::Ref<engine::Object> handRightGameObject, hornRightGameObject, plusRightGameObject;
    // The dark ground under each end's strength, shown while the strength is written in a light ink.
    engine::Ref<engine::Object> powerLeftGround, powerRightGround;

    std::int32_t basePower = 0;
    std::int32_t power = 0;
    bool isHero = false, isHand = false, isHorn = false, isPlus = false;

    // Index 1 is the look of player 1's rows, index 2 that of player 2's rows.
    std::vector<engine::Ref<engine::Object>> looks;

    void OnCreate() override;
    void OnFirstRun() override;

    void OpenEdit();
    void UpdateCard();
    void setBasePower(int up);
    void setHero();
    void setHand();
    void setHorn();
    void setPlus();
    void setLook(int look);

    // --- properties ---
    std::int32_t BasePower() const { return basePower; }
    void SetBasePower(std::int32_t v) { basePower = v; }
    std::int32_t Power() const { return power; }
    void SetPower(std::int32_t v) { power = v; }
    bool Hero() const { return isHero; }
    void SetHero(bool v) { isHero = v; }
    bool Hand() const { return isHand; }
    void SetHand(bool v) { isHand = v; }
    bool Horn() const { return isHorn; }
    void SetHorn(bool v) { isHorn = v; }
    bool Plus() const { return isPlus; }
    void SetPlus(bool v) { isPlus = v; }
};
