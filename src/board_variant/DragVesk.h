#pragma once

#include "board_variant/VeskManager.h"
#include "common/DragLift.h"
#include "engine/Component.h"

// The drag handler of a tray item: the item travels with the pointer and returns to the tray; what lands on
// the board is a new object made by the drop area under the release.
class DragVesk : public engine::Behaviour {
  public:
    VeskManager::toDrop toDrop = VeskManager::toDrop::NOTHINK;  // set in the screen design

    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drag; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDestroyed() override;

    bool dragging() const { return lift_.lifted(); }

  private:
    DragLift lift_;
};
