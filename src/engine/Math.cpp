/*
 * Turns degrees into a rotation matrix and back; the angle read back lies within -180 to 180, so
 * 270 returns as -90.
 */
#include "engine/Math.h"

#include <numbers>

namespace engine {

Affine Affine::RotateDegrees(float degrees) {
    double rad = degrees * std::numbers::pi / 180.0;
    float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    return {cs, sn, -sn, cs, 0, 0};
}

float Affine::RotationDegrees() const {
    return static_cast<float>(std::atan2(b, a) * 180.0 / std::numbers::pi);
}

}  // namespace engine
