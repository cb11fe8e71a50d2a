#pragma once

#include <vector>

#include "board_v2/ACard.h"
#include "board_v2/GameManagerV2.h"
#include "common/Konstanty.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The view of a card of the second-generation board: the card's values shown twice, in a left and a right
// group with the same content, in the look of the player it belongs to.
class CardControllerV2 : public ACard {
  public:
    explicit CardControllerV2(GameManagerV2* gameManager) : _gameManager(gameManager) {}

    // --- set in the card template ---
    engine::Ref<engine::Text> powerLeftText;
    engine::Ref<engine::Object> demotivaceLeftObject;
    engine::Ref<engine::Object> handLeftGameObject, hornLeftGameObject, plusLeftGameObject,
        immunityLeftGameObject, heroLeftGameObject, quenLeftGameObject;
    engine::Ref<engine::Text> powerRightText;
    engine::Ref<engine::Object> demotivaceRightObject;
    engine::Ref<engine::Object> handRightGameObject, hornRightGameObject, plusRightGameObject,
        immunityRightGameObject, heroRightGameObject, quenRightGameObject;
    // One appearance per player, indexed by Konstanty::Player_enum.
    std::vector<engine::Ref<engine::Object>> looks;

    // The rewrite has no set-up of its own for a card yet.
    void OnFirstRun() override {}

    // `height` wide and three quarters of it high.
    void SetSize(float height);
    void UpdateCardUI();
    // The rewrite has no card editor yet.
    void OnCLickOpenEdit() {}
    void SetLook(Konstanty::Player_enum player);

    GameManagerV2* gameManager() const { return _gameManager.get(); }

  private:
    engine::Ref<GameManagerV2> _gameManager;
};
