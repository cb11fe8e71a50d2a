/*
 * Makes one child object per slot name, so that a Slot's numeric value finds its object in the
 * array directly.
 */
#include "design/ControllerSlots.h"

#include <string>

ControllerSlots BuildControllerSlots(engine::Object& root) {
    engine::Object& controllers = root.CreateChild("Controllers");
    if (root.childCount() > 1) controllers.SetSiblingIndex(0);
    ControllerSlots slots;
    for (std::size_t i = 0; i < kControllerSlotNames.size(); ++i)
        slots.slots_[i] = &controllers.CreateChild(std::string(kControllerSlotNames[i]));
    return slots;
}
