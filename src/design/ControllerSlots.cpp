#include "design/ControllerSlots.h"

#include <string>

engine::Object& ControllerSlot(engine::Object& anyObjectInTree, std::string_view name) {
    engine::Object* root = &anyObjectInTree;
    while (root->parent()) root = root->parent();
    engine::Object* controllers = root->FindChild("Controllers");
    if (!controllers) controllers = &root->CreateChild("Controllers");
    if (engine::Object* slot = controllers->FindChild(name)) return *slot;
    return controllers->CreateChild(std::string(name));
}

void BuildControllerSlots(engine::Object& root) {
    engine::Object& controllers = root.CreateChild("Controllers");
    if (root.childCount() > 1) controllers.SetSiblingIndex(0);
    for (std::string_view name : kControllerSlots) controllers.CreateChild(std::string(name));
}
