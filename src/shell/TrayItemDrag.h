#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ScrollView;
}

// A finger on a tray item either browses the tray or takes the item to the board. The drag's first
// movement decides: clearly sideways scrolls the tray, anything else (towards the board, or slanting) lifts
// the item through its own drag handler. It must come before that handler on the item, since the first
// component that takes a drag gets it.
class TrayItemDrag : public engine::Component {
  public:
    // How much more sideways than up or down the movement that begins the drag must be to scroll: a player
    // aiming at a row rarely sets off at less than 27 degrees to the tray.
    static constexpr float kSidewaysRatio = 2;

    engine::Ref<engine::ScrollView> tray;  // set in the screen design
    engine::Ref<engine::Component> lift;   // the item's own drag handler

    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drag; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    enum class Mode { None, Scroll, Lift };
    Mode mode() const { return mode_; }

  private:
    Mode mode_ = Mode::None;
};
