#pragma once

#include "common/Konstanty.h"
#include "design/board/BoardValues.h"
#include "engine/Math.h"

// Design values of the classic board page, in reference-screen units; what both boards share is in
// BoardValues.
namespace KardelValues {

// A card, as its template draws it; the rows are as tall as a card needs.
inline constexpr engine::Vec2 cardSize{110, 211};

// The effect area holds a weather and a horn side by side, each as tall as the row allows (a finger's height
// in the shortest row).
inline constexpr float effectAreaWidth = 244;
inline constexpr float effectAreaInset = BoardValues::rowMargin;
inline constexpr engine::Vec2 effectCell{114, 203};
inline constexpr float effectGap = 4;

// The cards and effect tiles are drawn by their templates (KardelTemplates.cpp, design/cards/).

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
