#pragma once

#include "board_classic/KardelManager.h"
#include "common/DragLift.h"
#include "engine/Component.h"
#include "engine/Math.h"

// A tray icon of the classic board: it travels with the pointer and always returns to its place under the
// centre panel; what lands on the board is made by the drop area under the release.
class Drag : public engine::Behaviour {
  public:
    KardelManager::toDrop toDrop = KardelManager::toDrop::nothink;  // set in the screen design

    bool Handles(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drag; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDestroyed() override;

  private:
    DragLift lift_;
};
