#include "engine/ScreenShape.h"

#include <cmath>

namespace engine {

Vec2 ReferenceSizeFor(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {kReferenceWidth, kDefaultReferenceHeight};
    float height =
        std::round(kReferenceWidth * static_cast<float>(outputHeight) / static_cast<float>(outputWidth));
    // Below 3:4 the halves of a board are too short for their rows: the usual design, with side bars.
    if (height < kShortestReferenceHeight) return {kReferenceWidth, kDefaultReferenceHeight};
    if (height > kTallestReferenceHeight) return {kReferenceWidth, kTallestReferenceHeight};
    return {kReferenceWidth, height};
}

}  // namespace engine
