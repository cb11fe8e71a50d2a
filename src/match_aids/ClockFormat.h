#pragma once

#include <string>

// Seconds as minutes and seconds, "mm:ss": both at least two digits, minutes never capped (6000 s is
// "100:00"). A negative time reads as 00:00, so a clock can never show less than nothing.
std::string FormatClockTime(float time);
