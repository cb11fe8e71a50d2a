#pragma once

#include "board_v2/GameManagerV2.h"
#include "common/DragLift.h"
#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// A draggable object of the second-generation board. It travels under the manager's moving parent while
// its drag runs and goes back to its place when the drag ends. The manager lets one drag run at a time: a
// drag begun while another holds the lock is refused, and then neither its moves nor its end do anything.
class DragController : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<GameManagerV2> gameManager;
    Konstanty::ObjectToDrop objectToDrop = Konstanty::ObjectToDrop::NONE;
    // --- remembered when an accepted drag begins ---
    engine::Vec3 positionToReturn{};
    engine::Ref<engine::Object> parentToReturn;

    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drag; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDestroyed() override;

    // True from an accepted drag's beginning to its end.
    bool dragging() const { return lift_.lifted(); }

  private:
    DragLift lift_;
};
