#pragma once

#include "board_classic/KardelManager.h"
#include "design/cards/CardValues.h"  // the rows of cards step by its numberColumn at least
#include "engine/Object.h"

enum class KardelEffectKind { Frost, Fog, Rain, Horn };

// A card of the classic board: its own look (0) and the two players' looks (1, 2), the current strength at
// both ends, the base strength and the four flag icons. A tap opens the editor.
engine::Template KardelCardTemplate();
// An effect tile with its marker; a tap removes it.
engine::Template KardelEffectTemplate(KardelEffectKind kind);
