#pragma once

#include "common/Konstanty.h"
#include "design/board/BoardValues.h"
#include "engine/Math.h"

// Design values of the classic board page, in reference-screen units; what both boards share is in
// BoardValues.
namespace KardelValues {

// The effect area holds a weather and a horn side by side, each as tall as the row allows (a finger's height
// in the shortest row).
inline constexpr float effectAreaWidth = 244;
inline constexpr float effectAreaInset = BoardValues::rowMargin;
inline constexpr engine::Vec2 effectCell{114, 203};
inline constexpr float effectGap = 4;

// A card: the current strength at both ends (the first upright for its owner, the second turned for the
// opponent), the base strength and the four flag icons in the middle.
inline constexpr engine::Vec2 cardSize{110, 211};
inline constexpr float cardCorner = 10;
inline constexpr float endHeight = 76;
inline constexpr engine::Vec2 powerBox{66, 64};
inline constexpr float powerFont = 46;
inline constexpr float basePowerFont = 26;
inline constexpr engine::Vec2 marker{24, 22};
inline constexpr engine::Vec2 flagIcon{22, 22};
inline constexpr float markerFont = 16;
inline constexpr float lookFrameWidth = 5;

// Tray icons in the centre panel, between the two totals.
inline constexpr engine::Vec2 trayItem{190, 212};
inline constexpr float trayItemStep = 200;
inline constexpr float trayGlyph = 140;
inline constexpr float trayLabelFont = 32;

// Undo and redo in the centre panel's left margin, the history button in its right margin, beside the tray.
inline constexpr engine::Vec2 historyControl{150, 170};
inline constexpr float historyMargin = 8;
inline constexpr float historyFont = 30;
inline constexpr engine::Vec2 editorUndo{280, 130};  // beside the delete control, turned with the editor card

// Editor: the editor card carries every control but the delete control, which turns with it.
inline constexpr engine::Vec2 editorBox{960, 1000};
inline constexpr float editorBoxY = -60;
inline constexpr engine::Vec2 trash{420, 130};
inline constexpr float trashBelowBox = 580;  // from the editor card's centre to the delete control's

// Colours.
inline constexpr engine::Color cardFace{0.95f, 0.92f, 0.85f, 1};
inline constexpr engine::Color lookPlayer1{0, 13 / 255.0f, 1, 1};  // the coin toss's colour of player 1
inline constexpr engine::Color lookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color lookNeutral{0.45f, 0.45f, 0.45f, 1};
inline constexpr engine::Color bondBadge{0.05f, 0.50f, 0.50f, 1};
inline constexpr engine::Color hornBadge{0.62f, 0.36f, 0.02f, 1};  // white marks at 5:1
inline constexpr engine::Color plusBadge{0.08f, 0.47f, 0.12f, 1};
inline constexpr engine::Color shade{0, 0, 0, 0.45f};
inline constexpr Color32 editorFace{248, 237, 227, 255};
inline constexpr Color32 confirm{35, 120, 50, 255};
inline constexpr Color32 deleteRed{192, 32, 32, 255};
inline constexpr Color32 step{60, 60, 70, 255};

// Generated pictures.
inline constexpr const char* pictureCard = "kardel.card";
inline constexpr const char* pictureWeather = "kardel.weather";
inline constexpr const char* pictureFrost = "kardel.frost";
inline constexpr const char* pictureFog = "kardel.fog";
inline constexpr const char* pictureRain = "kardel.rain";
inline constexpr const char* pictureHorn = "kardel.horn";
inline constexpr const char* pictureSun = "kardel.sun";

}  // namespace KardelValues
