#include "shell/TrayItemDrag.h"

#include <cmath>

#include "engine/ScrollView.h"

void TrayItemDrag::OnBeginDrag(const engine::PointerEvent& e) {
    // The drag begins after a short movement from the press; its direction is the finger's intent.
    engine::Vec2 moved = e.position - e.pressPosition;
    if (std::fabs(moved.x) > kSidewaysRatio * std::fabs(moved.y)) {
        mode_ = Mode::Scroll;
        // The tray catches up with the finger, as if it had scrolled from the press on.
        engine::PointerEvent caughtUp = e;
        caughtUp.delta = moved;
        if (engine::ScrollView* view = tray.get()) view->OnDrag(caughtUp);
        return;
    }
    mode_ = Mode::Lift;
    if (engine::Component* handler = lift.get()) handler->OnBeginDrag(e);
}

void TrayItemDrag::OnDrag(const engine::PointerEvent& e) {
    if (mode_ == Mode::Scroll) {
        if (engine::ScrollView* view = tray.get()) view->OnDrag(e);
    } else if (mode_ == Mode::Lift) {
        if (engine::Component* handler = lift.get()) handler->OnDrag(e);
    }
}

void TrayItemDrag::OnEndDrag(const engine::PointerEvent& e) {
    Mode was = mode_;
    mode_ = Mode::None;
    if (was == Mode::Lift)
        if (engine::Component* handler = lift.get()) handler->OnEndDrag(e);
}
