#pragma once

#include "engine/Math.h"

// How well one colour reads on another, as WCAG counts it: relative luminance and the contrast ratio of
// opaque colours (channels from 0 to 1), and what a translucent colour looks like over an opaque one.
double RelativeLuminance(engine::Color c);
double ContrastRatio(engine::Color a, engine::Color b);
engine::Color Over(engine::Color top, engine::Color below);
// Whether a colour reads better against black than against white: a light ink wants a dark ground, and a
// light ground wants black ink.
bool IsLight(engine::Color c);
