#pragma once

#include "common/DragLift.h"
#include "engine/Component.h"

// The drag handler of a card on the board: the card follows the pointer; a release over a row's move area
// chooses that row, and the end of the drag moves it there (or back to its own row).
class CardDraggerVesk : public engine::Behaviour {
  public:
    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drag; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDestroyed() override;

    bool dragging() const { return lift_.lifted(); }

  private:
    DragLift lift_;
};
