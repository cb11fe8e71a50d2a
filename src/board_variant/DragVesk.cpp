#include "board_variant/DragVesk.h"

void DragLift::Lift(engine::Object& o, engine::Object* into) {
    siblingIndex = o.siblingIndex();
    if (into) o.SetParent(*into, true);
    muted.clear();
    o.Visit([this](engine::Object& each) {
        for (auto& c : each.components())
            if (auto* image = dynamic_cast<engine::Image*>(c.get()); image && image->pointerTarget) {
                image->pointerTarget = false;
                muted.emplace_back(image);
            }
    });
}

void DragLift::Return(engine::Object& o, engine::Object* parent, engine::Vec3 localPosition, bool keepOrder) {
    if (parent) {
        o.SetParent(*parent);
        if (keepOrder) o.SetSiblingIndex(siblingIndex);
    }
    o.SetLocalPosition(localPosition);
    for (auto& image : muted)
        if (image) image->pointerTarget = true;
    muted.clear();
}

void DragVesk::OnBeginDrag(const engine::PointerEvent&) {
    VeskManager* manager = VeskManager::instance;
    positionToReturn = object().localPosition();
    parentToReturn = object().parent();
    lift_.Lift(object(), manager ? manager->movingCardParent.get() : nullptr);
    dragging_ = true;
    if (!manager) return;
    manager->SetDroppigObject(toDrop);
    manager->ShowSelectionAreasByDraggingObjectRow(toDrop);
    manager->CloseEffects();
}

void DragVesk::OnDrag(const engine::PointerEvent& e) {
    DragLift::Follow(object(), e.position);
}

void DragVesk::OnEndDrag(const engine::PointerEvent&) {
    // The tray keeps its order: the item goes back to its own place, not to the end.
    lift_.Return(object(), parentToReturn.get(), positionToReturn, true);
    dragging_ = false;
    if (VeskManager::instance) VeskManager::instance->HideAllSelectionAreas();
}

void DragVesk::OnDestroyed() {
    if (dragging_ && VeskManager::instance) VeskManager::instance->HideAllSelectionAreas();
}
