#include "design/board_variant/VeskEffectAreaLayout.h"

#include <algorithm>

#include "engine/Object.h"

namespace {

struct Fit {
    int columns = 1;
    float scale = 1;  // of the full-size effect, at most 1
};

// The arrangement of `count` effects in an area of inner size `room` that shrinks them least.
Fit FitFor(std::size_t count, engine::Vec2 room, engine::Vec2 cell, float gap) {
    Fit best{1, 0};
    const int n = static_cast<int>(std::max<std::size_t>(count, 1));
    for (int columns = 1; columns <= n; ++columns) {
        const int rows = (n + columns - 1) / columns;
        const float across =
            (room.x - static_cast<float>(columns - 1) * gap) / (static_cast<float>(columns) * cell.x);
        const float down =
            (room.y - static_cast<float>(rows - 1) * gap) / (static_cast<float>(rows) * cell.y);
        const float scale = std::min({1.0f, across, down});
        // Ties keep the fewer columns.
        if (scale > best.scale) best = {columns, scale};
    }
    best.scale = std::max(best.scale, 0.0f);
    return best;
}

bool TakesRoom(const engine::Object& effect) {
    return effect.activeSelf() && !effect.destroyPending();
}

}  // namespace

void VeskEffectAreaLayout::Arrange() {
    engine::Object& area = object();
    std::size_t count = 0;
    for (auto& child : area.children()) count += TakesRoom(*child) ? 1 : 0;
    if (count == 0) return;

    const engine::Vec2 size = area.layoutSize();
    const engine::Vec2 room{size.x - 2 * gap, size.y - 2 * gap};
    const Fit fit = FitFor(count, room, cell, gap);
    const engine::Vec2 drawn{cell.x * fit.scale, cell.y * fit.scale};
    const int columns = std::min(fit.columns, static_cast<int>(count));
    // The block of effects sits at the top of the area, centred across it.
    const float blockWidth = static_cast<float>(columns) * drawn.x + static_cast<float>(columns - 1) * gap;
    const float left = (size.x - blockWidth) / 2;
    int i = 0;
    for (auto& child : area.children()) {
        if (!TakesRoom(*child)) continue;
        const int column = i % fit.columns, row = i / fit.columns;
        ++i;
        child->SetAnchors({0, 0}, {0, 0});
        child->SetPivot({0.5f, 0.5f});
        child->SetSize(cell);
        child->SetLocalScale({fit.scale, fit.scale, 1});
        child->SetLocalPosition({left + static_cast<float>(column) * (drawn.x + gap) + drawn.x / 2,
                                 gap + static_cast<float>(row) * (drawn.y + gap) + drawn.y / 2, 0});
    }
}
