/*
 * Accepts a pointer kind only while its function is set; drag and scroll have none here, so the
 * handler search passes on to the ancestors.
 */
#include "engine/Button.h"

namespace engine {

bool PointerCallbacks::Handles(PointerKind kind) const {
    switch (kind) {
        case PointerKind::Down:
            return static_cast<bool>(onPointerDown);
        case PointerKind::Up:
            return static_cast<bool>(onPointerUp);
        case PointerKind::Tap:
            return static_cast<bool>(onTap);
        case PointerKind::Drop:
            return static_cast<bool>(onDrop);
        default:
            return false;
    }
}

}  // namespace engine
