#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// A name cell of the round-robin table; a tap opens the player's panel.
class PlayerController : public engine::Component {
  public:
    engine::Ref<engine::Text> nameGameObject;
    int id = 0;
    std::string playerName;

    void UpdatePlayerPrefab();
    void ShowPlayerEdit();

    // The cell's tap; the cell needs no button of its own, which keeps a large table's rebuild quick.
    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Tap; }
    void OnTap(const engine::PointerEvent&) override { ShowPlayerEdit(); }
};
