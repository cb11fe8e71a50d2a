#include "engine/LayoutGroup.h"

#include <algorithm>

namespace engine {

RowFit FitRow(const LayoutGroup& g, float widths, float narrowest, std::size_t count, float innerWidth) {
    RowFit fit{g.spacing, 1};
    if (!g.shrinkSpacingToFit || count < 2) return fit;
    const float gaps = static_cast<float>(count - 1);
    if (widths + g.spacing * gaps <= innerWidth) return fit;
    fit.spacing = (innerWidth - widths) / gaps;
    if (g.minStride <= 0) return fit;
    // The narrowest child sets the limit: no child's start comes closer than minStride to the one before.
    const float floor = std::min<float>(g.spacing, g.minStride - narrowest);
    if (fit.spacing >= floor) return fit;
    fit.spacing = floor;
    const float needed = widths + floor * gaps;
    if (needed > 0) fit.scale = std::max(0.0f, innerWidth) / needed;
    fit.spacing *= fit.scale;
    return fit;
}

}  // namespace engine
