#include "match_aids/ClockFormat.h"

#include <cmath>
#include <cstdio>

std::string FormatClockTime(float time) {
    // In double: the float converts exactly, and neither the division nor the remainder can round a time
    // just under a whole minute up into the next one.
    double t = time > 0 ? static_cast<double>(time) : 0.0;
    long long minutes = static_cast<long long>(std::floor(t / 60.0));
    long long seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, seconds);
    return buffer;
}

double SecondsUntilShownChange(float time) {
    // The text shows whole seconds rounded down: it changes when the time drops below the whole second
    // it shows, which is at once when the time is a whole second. The margin covers a wait that ends a
    // millisecond early and the rounding of the game clock's time to 32 bits.
    constexpr double kMargin = 0.002;
    double t = time > 0 ? static_cast<double>(time) : 0.0;
    return t - std::floor(t) + kMargin;
}
