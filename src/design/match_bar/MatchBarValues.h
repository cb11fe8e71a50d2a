#pragma once

#include "common/Konstanty.h"
#include "design/match_aids/MatchAidsValues.h"
#include "engine/Math.h"

// Design values of the match bar and the round result on the variant board, in reference-screen units.
namespace MatchBarValues {

// Each player's bar runs along his side of the centre panel, in the band of his total, clear of the effects
// tray's button on the left and the undo column on the right (as the chess clock is). His round and flag
// lie on his left of the total, his marks on its right.
inline constexpr float clearLeft = MatchAidsValues::effectsButtonMargin;
inline constexpr float clearRight = MatchAidsValues::undoColumnMargin;
inline constexpr float sideOffset = 272;  // from the band's centre to each segment's centre
inline constexpr engine::Vec2 segment{190, 70};
inline constexpr float roundFont = 32;
inline constexpr float timedFont = 26;
inline constexpr float markSize = 40;
inline constexpr float markGap = 12;
inline constexpr float markOutline = 4;
inline const engine::Color wonMark = Konstanty::GOLD.ToColor();
inline constexpr engine::Color openMark{1, 1, 1, 0.08f};
inline const engine::Color markRing = Konstanty::GOLD.ToColor();
inline constexpr engine::Color barText{1, 1, 1, 1};
inline constexpr engine::Color timedText{1, 0.85f, 0.4f, 1};  // a light gold: 6.8:1 on the centre panel

// The round result: a box in each half, player 2's turned to him, over a dimmed board.
inline constexpr float resultSeconds = 5;
inline constexpr engine::Color resultShade{0, 0, 0, 0.6f};
inline constexpr engine::Vec2 resultBox{940, 520};
inline constexpr float resultAnchor =
    0.25f;  // each box centred in its half: a quarter of the page from its edge
inline constexpr float resultTitleFont = 60;
inline constexpr float resultCaptionFont = 40;
inline constexpr float resultTotalFont = 110;
inline constexpr float resultVerdictFont = 52;
inline constexpr float resultHintFont = 36;
inline constexpr engine::Vec2 resultPlate{320, 200};
inline const engine::Color resultLead = Konstanty::GOLD.ToColor();
inline constexpr engine::Color resultPlain{0.85f, 0.82f, 0.75f, 1};

}  // namespace MatchBarValues
