#include "common/Konstanty.h"

// The palette is a set of compile-time constants; this unit keeps the layer's library non-empty and checks
// the facts other parts rely on.
static_assert(Konstanty::textColors[0] == Konstanty::BLACK && Konstanty::textColors[1] == Konstanty::WHITE);
static_assert(Konstanty::FRACTION_NG == Konstanty::BLACK);
