#pragma once

#include <cstddef>
#include <vector>

#include "board_variant/VeskManager.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// What a dragged object needs to go back where it came from: lifted into the manager's moving parent with
// its images no longer catching the pointer, so that the release finds the area beneath it.
struct DragLift {
    std::vector<engine::Ref<engine::Image>> muted;
    size_t siblingIndex = 0;

    void Lift(engine::Object& o, engine::Object* into);
    // Back under parent at localPosition; keepOrder puts it at its old place among the siblings.
    void Return(engine::Object& o, engine::Object* parent, engine::Vec3 localPosition, bool keepOrder);
    static void Follow(engine::Object& o, engine::Vec2 pointer) {
        o.SetWorldPosition({pointer.x, pointer.y, 0});
    }
};

// The drag handler of a tray item: the item travels with the pointer and returns to the tray; what lands on
// the board is a new object made by the drop area under the release.
class DragVesk : public engine::Behaviour {
  public:
    VeskManager::toDrop toDrop = VeskManager::toDrop::NOTHINK;  // set in the screen design
    engine::Vec3 positionToReturn{};
    engine::Ref<engine::Object> parentToReturn;

    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drag; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDestroyed() override;

    bool dragging() const { return dragging_; }

  private:
    DragLift lift_;
    bool dragging_ = false;
};
