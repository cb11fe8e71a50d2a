#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Text;
}

// Numbers that the players read from both sides of the table. Turned half round, a 6 reads as a 9, a 16 as a
// 91 and an 18 as an 81; such a number carries a bar under its digits, which then shows on the side the
// number is to be read from. The label's text stays the plain decimal number.

// True when `digits` (a decimal number, a leading minus allowed) is worth the bar: every digit still reads as
// a digit when turned half round (0, 1, 6, 8, 9) and the number holds a 6 or a 9 or reads as a different
// number from the other side. A turned reading that starts with 0 ("01" for 10) is no number a player
// would take for another.
bool NeedsTurnMark(std::string_view digits);

// Writes `value` to the label as plain decimal text, shows the label's bar (its child "TurnMark", drawn in
// the text's colour) or clears it to transparent, and writes only what differs from what the label shows,
// so that an unchanged number costs no new picture.
void WriteTurnSafe(engine::Text& label, std::int64_t value);
void WriteTurnSafe(engine::Text& label, std::int64_t value, engine::Color colour);
