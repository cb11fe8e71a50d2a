#pragma once

#include "board_variant/VeskManager.h"
#include "engine/Component.h"

// The marker of an effect object: which effect it is. Its kind is fixed in the effect's template.
class NewObjectInfoVesk : public engine::Behaviour {
  public:
    VeskManager::toDrop type = VeskManager::toDrop::NOTHINK;

    void OnCreate() override;
    // Tapping an effect takes it off its row; the totals follow with the delayed recount.
    void DestroySelf();
};
