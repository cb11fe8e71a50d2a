#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/Watched.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

enum class LayoutAxis { Vertical, Horizontal, Grid };

// Places the active children of its object. Children get top-left anchors and their positions are
// rewritten by every layout pass; their size settings are kept unless a control flag says otherwise.
class LayoutGroup final : public Component {
  public:
    explicit LayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : axis(this, axis) {}

    // A changed setting lays its object out again.
    template <class T>
    using Setting = Watched<T, ChangeKind::Layout>;

    Setting<LayoutAxis> axis;
    Setting<Padding> padding{this};
    Setting<float> spacing{this, 0};           // between children (grid: horizontal gap)
    Setting<float> spacingY{this, 0};          // grid only: vertical gap
    Setting<Vec2> cellSize{this, {100, 100}};  // grid only
    Setting<int> columns{this, 0};             // grid only; 0 = as many as fit
    // Where the block of children sits: 0 left/top, 0.5 centre, 1 right/bottom.
    Setting<Vec2> alignment{this, {0.5f, 0.0f}};
    Setting<bool> controlChildWidth{this, false};   // vertical: children take the inner width
    Setting<bool> controlChildHeight{this, false};  // horizontal: children take the inner height
    Setting<bool> fitWidth{this, false};            // own width follows the children
    Setting<bool> fitHeight{this, false};           // own height follows the children
    // Horizontal only: when the children do not fit, the spacing shrinks (below zero, so they overlap, later
    // ones on top) until they do. A row of many cards stays inside its row.
    Setting<bool> shrinkSpacingToFit{this, false};
    // With shrinkSpacingToFit: the least distance from one child's left edge to the next one's. The spacing
    // shrinks no further than this allows; a row that still does not fit scales all its children down alike
    // (about their pivots), so what each child shows in its first minStride units is never covered. The group
    // then owns its children's scale (1 whenever they fit). 0 = no limit.
    Setting<float> minStride{this, 0};
};

// How a horizontal group fits children of the given total width into its inner width: the spacing it puts
// between them and the scale it gives them.
struct RowFit {
    float spacing = 0;
    float scale = 1;
};
RowFit FitRow(const LayoutGroup& g, float widths, float narrowest, std::size_t count, float innerWidth);

}  // namespace engine
