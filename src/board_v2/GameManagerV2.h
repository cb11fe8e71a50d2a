#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class DragController;
class RowController;

// The second-generation board: each player's rows, and the one lock that lets only one object be dragged
// at a time.
class GameManagerV2 : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Object> movingObjectParent;  // a dragged object travels under it
    std::int32_t powerSumP1 = 0;
    std::int32_t powerSumP2 = 0;
    std::vector<engine::Ref<RowController>> rowsP1;
    std::vector<engine::Ref<RowController>> rowsP2;

    void Inicialize();

    // The drag lock belongs to the drag that took it: only that drag's end (or its object going away) gives
    // it back, so a drag that was refused, or one that began before the lock was reset, cannot free it.
    bool TakeDragLock(DragController& drag);
    void ReleaseDragLock(const DragController& drag);

    // --- properties ---
    engine::Object* MovingObjectParent() const { return movingObjectParent.get(); }
    bool IsObjectMoving() const { return isObjectMoving; }
    // Set from outside, the lock has no drag as its holder: no drag's end clears it.
    void SetIsObjectMoving(bool v);

  private:
    bool isObjectMoving = false;
    engine::Ref<DragController> lockHolder;
};
