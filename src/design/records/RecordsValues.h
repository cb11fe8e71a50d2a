#pragma once

#include "common/Konstanty.h"
#include "engine/Math.h"

// Design values of the match record's panels, in reference-screen units.
namespace RecordsValues {

inline constexpr float boxWidth = 920;
inline constexpr float boxCorner = 32;
inline constexpr float questionFont = 60;
inline constexpr float totalsFont = 48;
inline constexpr float buttonFont = 56;
inline constexpr engine::Vec2 answerButton{400, 170};
inline constexpr engine::Vec2 wideButton{600, 130};
inline constexpr float wideButtonFont = 48;

// The send offer: the question, the match's round totals, the way to the past matches, the answers.
inline constexpr float offerHeight = 1000;
inline constexpr float thanksHeight = 720;

// The past matches: a box over the whole page, a title, a status line, the scrolled list, the close button.
inline constexpr float pastMargin = 30;
inline constexpr float pastTitleHeight = 120;
inline constexpr float pastStatusHeight = 110;
inline constexpr float pastCloseHeight = 150;
inline constexpr float pastTitleFont = 64;
inline constexpr float pastStatusFont = 36;
inline constexpr float entryHeight = 250;
inline constexpr float entryFont = 38;
inline constexpr float entryUploadFont = 34;
inline constexpr engine::Color pastBox{0.12f, 0.12f, 0.14f, 1};
inline constexpr engine::Color entryPlate{0.22f, 0.22f, 0.25f, 1};
inline constexpr engine::Color entryText{1, 1, 1, 1};
// Upload states on the entry's dark plate; each stays readable (above 4.5:1).
inline constexpr engine::Color uploaded{0.55f, 0.90f, 0.55f, 1};
inline constexpr engine::Color queued{1.00f, 0.80f, 0.35f, 1};
inline constexpr engine::Color deviceOnly{0.80f, 0.80f, 0.85f, 1};
inline constexpr engine::Color refused{1.00f, 0.55f, 0.50f, 1};

}  // namespace RecordsValues
