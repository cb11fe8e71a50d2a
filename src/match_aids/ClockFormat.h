#pragma once

#include <string>

// Seconds as minutes and seconds, "mm:ss": both at least two digits, minutes never capped (6000 s is
// "100:00"). A negative time reads as 00:00, so a clock can never show less than nothing.
std::string FormatClockTime(float time);

// Seconds of counting down from `time` after which FormatClockTime shows a different text (or, in the last
// second, the time reaches 0), with a small margin so that a frame at that moment is past it. A running
// clock needs no frame before then.
double SecondsUntilShownChange(float time);
