#pragma once

#include "engine/Math.h"

// How well one colour reads on another, as WCAG counts it: relative luminance and the contrast ratio of
// opaque colours (channels from 0 to 1), and what a translucent colour looks like over an opaque one.
double RelativeLuminance(engine::Color c);
double ContrastRatio(engine::Color a, engine::Color b);
engine::Color Over(engine::Color top, engine::Color below);
// A light ink (the palette's green and gold of a strength the rules have moved) does not read on a light card
// face: it is shown on a dark ground.
bool NeedsDarkGround(engine::Color ink);
