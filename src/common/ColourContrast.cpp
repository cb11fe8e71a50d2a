/*
 * Undoes the sRGB curve of each channel, weights the results into one luminance, and builds the
 * contrast ratio and the light-or-dark choice on it.
 */
#include "common/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}  // namespace

double RelativeLuminance(engine::Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(engine::Color a, engine::Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLight(engine::Color c) {
    // Mid grey 0.5 has luminance about 0.21: 5.3 against black beats 4.0 against white, so it is
    // light.
    return ContrastRatio(c, {0, 0, 0, 1}) > ContrastRatio(c, {1, 1, 1, 1});
}

engine::Color Over(engine::Color top, engine::Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}
