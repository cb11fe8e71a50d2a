/*
 * Two components that turn pointer notifications into function calls. The dispatcher asks Handles
 * first and calls the matching On method only on a yes, so setting or clearing a function, or the
 * interactable flag, changes which object up the tree receives the notification.
 */
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {

class Button : public Component {
  public:
    Button() = default;
    explicit Button(std::function<void()> onClick) : onClick(std::move(onClick)) {}

    std::function<void()> onClick;
    bool interactable = true;

    // While interactable is false the tap is not swallowed: the search goes on to the ancestors,
    // and one of them may take it.
    bool Handles(PointerKind kind) const override { return kind == PointerKind::Tap && interactable; }
    void OnTap(const PointerEvent&) override {
        if (onClick) {
            auto callback = onClick;  // the handler may replace or remove this button
            callback();
        }
    }
};

// Binds pointer notifications to functions; a notification without a function is left to the ancestors.
class PointerCallbacks : public Component {
  public:
    std::function<void(const PointerEvent&)> onPointerDown, onPointerUp, onTap, onDrop;

    bool Handles(PointerKind kind) const override;
    void OnPointerDown(const PointerEvent& e) override { Call(onPointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Call(onPointerUp, e); }
    void OnTap(const PointerEvent& e) override { Call(onTap, e); }
    void OnDrop(const PointerEvent& e) override { Call(onDrop, e); }

  private:
    static void Call(const std::function<void(const PointerEvent&)>& f, const PointerEvent& e) {
        if (f) {
            // The copy keeps the running function alive even if it reassigns this member or
            // destroys the component.
            auto copy = f;
            copy(e);
        }
    }
};

}  // namespace engine
