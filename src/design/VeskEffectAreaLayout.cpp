/*
 * Lays the visible children of an area out in a grid, shrinking them together when they do not fit
 * at full size. Arrange collects the children, asks FitFor for the column count and scale, then
 * places each child row by row.
 */
#include "design/VeskEffectAreaLayout.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"

VeskEffectAreaLayout::Fit VeskEffectAreaLayout::FitFor(std::size_t count, engine::Vec2 room,
                                                       engine::Vec2 cell, float gap) {
    Fit best{1, 0};
    const int n = static_cast<int>(std::max<std::size_t>(count, 1));
    // Three cells of 100 by 100 with gap 10 in a room of 320 by 100: one column gives scale 0.27,
    // two give 0.45, three give 1, so three win.
    for (int columns = 1; columns <= n; ++columns) {
        const int rows = (n + columns - 1) / columns;
        const float across =
            (room.x - static_cast<float>(columns - 1) * gap) / (static_cast<float>(columns) * cell.x);
        const float down =
            (room.y - static_cast<float>(rows - 1) * gap) / (static_cast<float>(rows) * cell.y);
        const float scale = std::min({1.0f, across, down});
        // Ties go to fewer columns: the effects then read in the order they were laid, row by row.
        if (scale > best.scale) best = {columns, scale};
    }
    best.scale = std::max(best.scale, 0.0f);
    return best;
}

void VeskEffectAreaLayout::Arrange() {
    engine::Object& area = object();
    std::vector<engine::Object*> shown;
    shown.reserve(area.childCount());
    for (auto& child : area.children())
        if (child->activeSelf() && !child->destroyPending()) shown.push_back(child.get());
    if (shown.empty()) return;

    const engine::Vec2 size = area.layoutSize();
    // One gap is kept free along every edge of the area.
    const engine::Vec2 room{size.x - 2 * gap, size.y - 2 * gap};
    const Fit fit = FitFor(shown.size(), room, cell, gap);
    const engine::Vec2 drawn{cell.x * fit.scale, cell.y * fit.scale};
    const int columns = std::min(fit.columns, static_cast<int>(shown.size()));
    // The block of effects sits at the top of the area, centred across it.
    const float blockWidth = static_cast<float>(columns) * drawn.x + static_cast<float>(columns - 1) * gap;
    const float left = (size.x - blockWidth) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Object& effect = *shown[i];
        const int column = static_cast<int>(i) % fit.columns, row = static_cast<int>(i) / fit.columns;
        effect.SetAnchors({0, 0}, {0, 0});
        effect.SetPivot({0.5f, 0.5f});
        // The size stays the full cell and only the scale shrinks, so an effect's content shrinks
        // with it. Positions therefore use the drawn size, while gaps keep their full width.
        effect.SetSize(cell);
        effect.SetLocalScale({fit.scale, fit.scale, 1});
        effect.SetLocalPosition({left + static_cast<float>(column) * (drawn.x + gap) + drawn.x / 2,
                                 gap + static_cast<float>(row) * (drawn.y + gap) + drawn.y / 2, 0});
    }
}
