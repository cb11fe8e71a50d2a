#pragma once

#include "engine/Component.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class LayoutAxis { Vertical, Horizontal, Grid };

// Places the active children of its object. Children get top-left anchors and their positions are
// rewritten by every layout pass; their size settings are kept unless a control flag says otherwise.
class LayoutGroup : public Component {
  public:
    explicit LayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : axis(axis) {}

    LayoutAxis axis;
    Padding padding;
    float spacing = 0;           // between children (grid: horizontal gap)
    float spacingY = 0;          // grid only: vertical gap
    Vec2 cellSize{100, 100};     // grid only
    int columns = 0;             // grid only; 0 = as many as fit
    Vec2 alignment{0.5f, 0.0f};  // where the block of children sits: 0 left/top, 0.5 centre, 1 right/bottom
    bool controlChildWidth = false;   // vertical: children take the inner width
    bool controlChildHeight = false;  // horizontal: children take the inner height
    bool fitWidth = false;            // own width follows the children
    bool fitHeight = false;           // own height follows the children
    // Horizontal only: when the children do not fit, the spacing shrinks (below zero, so they overlap, later
    // ones on top) until they do. A row of many cards stays inside its row.
    bool shrinkSpacingToFit = false;
};

}  // namespace engine
