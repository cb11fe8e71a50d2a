#pragma once

#include <cstddef>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// A dragged object out of its place: lifted under the board's moving parent with its images no longer
// catching the pointer, so that the release finds the area beneath it, and put back where it came from. Every
// drag handler of the boards goes through this one, so that none forgets to give its images the pointer back.
class DragLift {
  public:
    // Remembers the object's parent, local position and place among its siblings, then lifts it into `into`
    // (without one it stays where it is, still without the pointer).
    void Lift(engine::Object& o, engine::Object* into);
    static void Follow(engine::Object& o, engine::Vec2 pointer) {
        o.SetWorldPosition({pointer.x, pointer.y, 0});
    }
    // Back under the remembered parent at the remembered local position; keepOrder puts it at its old place
    // among the siblings, else it comes last.
    void PutBack(engine::Object& o, bool keepOrder) { PutBack(o, parent_.get(), keepOrder); }
    // The same under another parent (a tray whose icons were lifted out of a panel of their own).
    void PutBack(engine::Object& o, engine::Object* parent, bool keepOrder);

    // From Lift to PutBack.
    bool lifted() const { return lifted_; }
    engine::Object* parent() const { return parent_.get(); }
    engine::Vec3 localPosition() const { return localPosition_; }

  private:
    std::vector<engine::Ref<engine::Image>> muted_;
    engine::Ref<engine::Object> parent_;
    engine::Vec3 localPosition_{};
    size_t siblingIndex_ = 0;
    bool lifted_ = false;
};
