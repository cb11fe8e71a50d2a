/*
 * Lays out a tree in two passes. Fit goes bottom-up and sets the size of groups that follow their
 * content; Arrange goes top-down and writes the children's positions, and in some modes their
 * sizes or scale. Both skip inactive objects with everything below them, and both take grid
 * measures from Grid, so a fitted grid and its placed cells follow the same rules.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/Object.h"

namespace engine {
namespace {

std::vector<Object*> ActiveChildren(Object& o) {
    std::vector<Object*> out;
    out.reserve(o.childCount());
    for (auto& c : o.children())
        if (c->activeSelf()) out.push_back(c.get());
    return out;
}

struct GridShape {
    int columns = 1, rows = 0;
    float width = 0, height = 0;
};

GridShape Grid(const LayoutGroup& g, float innerWidth, size_t n) {
    GridShape s;
    // n cells need n - 1 gaps, so one spacing is added to the room before dividing. With cells of
    // 100 and spacing 10, a width of 320 gives 330 / 110 = 3 columns. At least one column is kept
    // even when none fits.
    int fit = static_cast<int>(std::floor((innerWidth + g.spacing) / (g.cellSize.x + g.spacing)));
    s.columns = std::max(1, g.columns > 0 ? g.columns : fit);
    // The width spans only the columns in use, so a short single row is aligned by its real
    // extent: 2 children in 3 such columns measure 210. Rows round up: 7 children in 3 columns
    // make 3 rows.
    int used = std::min<int>(s.columns, static_cast<int>(n));
    s.rows = n == 0 ? 0 : static_cast<int>((n + s.columns - 1) / s.columns);
    s.width = used > 0 ? used * g.cellSize.x + (used - 1) * g.spacing : 0;
    s.height = s.rows > 0 ? s.rows * g.cellSize.y + (s.rows - 1) * g.spacingY : 0;
    return s;
}

void Fit(Object& o) {
    if (!o.activeSelf()) return;
    // Children first, since a group's size is summed from sizes that nested groups may have just
    // changed.
    for (auto& c : o.children()) Fit(*c);
    auto* g = o.layoutGroup();
    if (!g || (!g->fitWidth && !g->fitHeight)) return;
    auto kids = ActiveChildren(o);
    float sumW = 0, sumH = 0, maxW = 0, maxH = 0;
    for (Object* k : kids) {
        Vec2 s = k->size();
        sumW += s.x, sumH += s.y, maxW = std::max(maxW, s.x), maxH = std::max(maxH, s.y);
    }
    float gaps = kids.empty() ? 0 : g->spacing * static_cast<float>(kids.size() - 1);
    // Starts from the present size, so an axis without its fit flag keeps its value.
    Vec2 size = o.size();
    const Padding& p = g->padding;
    switch (g->axis) {
        case LayoutAxis::Vertical:
            if (g->fitWidth) size.x = p.left + p.right + maxW;
            if (g->fitHeight) size.y = p.top + p.bottom + sumH + gaps;
            break;
        case LayoutAxis::Horizontal:
            if (g->fitWidth) size.x = p.left + p.right + sumW + gaps;
            if (g->fitHeight) size.y = p.top + p.bottom + maxH;
            break;
        case LayoutAxis::Grid: {
            // A grid that fits its width takes its columns from the room its parent gives, not from the width
            // the last fit left it.
            float room =
                g->fitWidth && g->columns == 0 && o.parent() ? o.parent()->layoutSize().x : o.layoutSize().x;
            GridShape s = Grid(*g, room - p.left - p.right, kids.size());
            if (g->fitWidth) size.x = p.left + p.right + s.width;
            if (g->fitHeight) size.y = p.top + p.bottom + s.height;
            break;
        }
    }
    o.SetSize(size);
}

// The child's rectangle from (left, top), drawn at `scale` about its pivot.
void Place(Object& child, float left, float top, Vec2 size, float scale = 1) {
    child.SetAnchors({0, 0}, {0, 0});
    child.SetSize(size);
    Vec2 pv = child.pivot();
    Vec3 pos = child.localPosition();
    // The position is that of the pivot, and scaling happens about it, so the pivot's offset is
    // scaled too. With left 20, width 100, pivot 0.5 and scale 0.8, x is 60 and the child is drawn
    // from 20 to 100.
    child.SetLocalPosition({left + pv.x * size.x * scale, top + pv.y * size.y * scale, pos.z});
}

void Arrange(Object& o) {
    if (!o.activeSelf()) return;
    if (auto* g = o.layoutGroup()) {
        auto kids = ActiveChildren(o);
        Vec2 full = o.layoutSize();
        const Padding& p = g->padding;
        float ix = p.left, iy = p.top, iw = full.x - p.left - p.right, ih = full.y - p.top - p.bottom;
        float gaps = kids.empty() ? 0 : g->spacing * static_cast<float>(kids.size() - 1);
        switch (g->axis) {
            case LayoutAxis::Vertical: {
                float total = gaps;
                for (Object* k : kids) total += k->size().y;
                // Alignment shares out the free room: with 300 inside, a total of 200 and
                // alignment 0.5, the block starts 50 down. When the children overflow, the room is
                // negative and the block starts above the padding unless the alignment is 0.
                float y = iy + (ih - total) * g->alignment.y;
                for (Object* k : kids) {
                    Vec2 s = k->size();
                    if (g->controlChildWidth) s.x = iw;
                    Place(*k, ix + (iw - s.x) * g->alignment.x, y, s);
                    y += s.y + g->spacing;
                }
                break;
            }
            case LayoutAxis::Horizontal: {
                float widths = 0, narrowest = kids.empty() ? 0 : kids.front()->size().x;
                for (Object* k : kids) widths += k->size().x, narrowest = std::min(narrowest, k->size().x);
                // With shrinking on and no stride limit, three children of 100 in an inner width
                // of 250 get a spacing of (250 - 300) / 2 = -25.
                const RowFit fit = FitRow(*g, widths, narrowest, kids.size(), iw);
                // FitRow returns the spacing already scaled, so only the widths are multiplied
                // here and in the step to the next child.
                float total = widths * fit.scale +
                              (kids.empty() ? 0 : fit.spacing * static_cast<float>(kids.size() - 1));
                float x = ix + (iw - total) * g->alignment.x;
                for (Object* k : kids) {
                    Vec2 s = k->size();
                    if (g->controlChildHeight) s.y = ih;
                    // Written even when the scale is 1, so a row that fits again loses its earlier
                    // shrinking. Without minStride the children's own scale is left alone.
                    if (g->minStride > 0) k->SetLocalScale({fit.scale, fit.scale, k->localScale().z});
                    Place(*k, x, iy + (ih - s.y * fit.scale) * g->alignment.y, s, fit.scale);
                    x += s.x * fit.scale + fit.spacing;
                }
                break;
            }
            case LayoutAxis::Grid: {
                GridShape s = Grid(*g, iw, kids.size());
                float x0 = ix + (iw - s.width) * g->alignment.x;
                float y0 = iy + (ih - s.height) * g->alignment.y;
                for (size_t i = 0; i < kids.size(); ++i) {
                    // Cells fill row by row, from the left. Each child takes the cell size,
                    // whatever size it had.
                    int col = static_cast<int>(i) % s.columns, row = static_cast<int>(i) / s.columns;
                    Place(*kids[i], x0 + col * (g->cellSize.x + g->spacing),
                          y0 + row * (g->cellSize.y + g->spacingY), g->cellSize);
                }
                break;
            }
        }
    }
    // Goes down only after this object's children are placed, because nested groups read the sizes
    // just given to them.
    for (auto& c : o.children()) Arrange(*c);
}

}  // namespace

void LayoutTree(Object& o) {
    Fit(o);
    Arrange(o);
}

}  // namespace engine
