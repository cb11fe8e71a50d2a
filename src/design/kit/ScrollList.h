#pragma once

#include <string>

#include "design/kit/Placement.h"
#include "design/kit/Widgets.h"

namespace engine {
class Object;
}

namespace kit {

// A scrolled column: `content` takes its entries in order, as high as they are together, and scrolls under
// a finger inside `view`, which clips it and catches the pointer between and below the entries.
struct ScrollListDef {
    std::string name{};
    Placement place{};
    float spacing = 10;
    Colour background = engine::Color{0, 0, 0, 0};
};
struct ScrollListParts {
    engine::Object& view;
    engine::Object& content;  // "List"
};
ScrollListParts ScrollList(engine::Object& parent, ScrollListDef def);

}  // namespace kit
