#pragma once

#include "engine/Math.h"

namespace backend {

// How the reference screen sits in an output of another size: scaled uniformly to fit, centred, with bars
// on the two sides that are left over.
struct Letterbox {
    float scale = 1;
    float offsetX = 0, offsetY = 0;

    static Letterbox Fit(engine::Vec2 reference, int outputWidth, int outputHeight);

    engine::Vec2 ToOutput(engine::Vec2 reference) const {
        return {reference.x * scale + offsetX, reference.y * scale + offsetY};
    }
    engine::Vec2 ToReference(engine::Vec2 output) const {
        return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
    }
};

}  // namespace backend
