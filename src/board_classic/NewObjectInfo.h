#pragma once

#include "board_classic/KardelManager.h"
#include "engine/Component.h"

// The marker of an effect object on the classic board: which effect it is, fixed in the effect's template.
class NewObjectInfo : public engine::Behaviour {
  public:
    KardelManager::toDrop type = KardelManager::toDrop::nothink;

    void OnCreate() override;
    // A tap takes this one effect off its row (its mirror stays); the totals follow 0.1 s later.
    void DestroySelf();

  private:
    int RowOfEffect() const;  // -1: not in an effect area
};
