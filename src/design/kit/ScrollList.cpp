/*
 * Builds a clipped, scrollable view with one vertical column of entries inside it.
 */
#include "design/kit/ScrollList.h"

#include "engine/LayoutGroup.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"

namespace kit {

ScrollListParts ScrollList(engine::Object& parent, ScrollListDef def) {
    engine::Object& view = Box(
        parent,
        {.name = std::move(def.name), .place = def.place, .colour = def.background, .catchesPointer = true});
    engine::Object& content = view.CreateChild("List");
    // The height of 10 is only a start, since fitHeight makes the column as high as its entries;
    // the band is pinned at the top, so it grows downwards.
    Apply(content, TopBand(0, 10));
    auto& column = content.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = def.spacing;
    column.controlChildWidth = true;
    column.fitHeight = true;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = content;
    scroll.mask = true;
    return {view, content};
}

}  // namespace kit
