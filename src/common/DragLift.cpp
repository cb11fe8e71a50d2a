/*
 * Lift records where an object stood before reparenting it, and PutBack restores that place and
 * the muted images.
 */
#include "common/DragLift.h"

void DragLift::Lift(engine::Object& o, engine::Object* into) {
    parent_ = o.parent();
    localPosition_ = o.localPosition();
    siblingIndex_ = o.siblingIndex();
    if (into) o.SetParent(*into, true);
    muted_.clear();
    o.Visit([this](engine::Object& each) {
        // Only images that were catching the pointer are remembered, so PutBack never switches on
        // one that was off before the lift.
        for (auto& c : each.components())
            if (auto* image = dynamic_cast<engine::Image*>(c.get()); image && image->pointerTarget) {
                image->pointerTarget = false;
                muted_.emplace_back(image);
            }
    });
    lifted_ = true;
}

void DragLift::PutBack(engine::Object& o, engine::Object* parent, bool keepOrder) {
    if (parent) {
        o.SetParent(*parent);
        if (keepOrder) o.SetSiblingIndex(siblingIndex_);
    }
    o.SetLocalPosition(localPosition_);
    for (auto& image : muted_)
        if (image) image->pointerTarget = true;
    muted_.clear();
    lifted_ = false;
}
