#pragma once

#include "common/Konstanty.h"
#include "engine/Math.h"

// Design values of the classic board page, in reference-screen units (the page is 1080 x 1770, above the
// menu bar).
namespace KardelValues {

// Page: player 2's half on top (turned), the centre panel with the totals and the tray, player 1's half.
inline constexpr float pageWidth = 1080;
inline constexpr float centerPanelHeight = 360;
inline constexpr float sumStripHeight = 70;
inline constexpr float halfHeight = 705;  // (1770 - 360) / 2
inline constexpr float rowSpacing = 12;
inline constexpr float rowHeight = 227;

// One row: effect area | cards | row total. The area holds a weather and a horn side by side, each tall
// enough for a finger.
inline constexpr float rowMargin = 8;
inline constexpr float effectAreaWidth = 244;
inline constexpr engine::Vec2 effectCell{114, 203};
inline constexpr float effectGap = 4;
inline constexpr float rowTotalWidth = 110;
inline constexpr float cardSpacing = 8;  // shrinks below zero (cards overlap) when a row is full
inline constexpr float rowTotalFont = 64;
inline constexpr float playerTotalFont = 60;
inline constexpr float captionFont = 30;

// The cards and effect tiles are drawn by their templates (KardelTemplates.cpp, design/cards/).

// Tray icons in the centre panel, between the two totals.
inline constexpr engine::Vec2 trayItem{190, 212};
inline constexpr float trayItemStep = 200;
inline constexpr float trayGlyph = 140;
inline constexpr float trayLabelFont = 32;

// Undo and redo in the centre panel's left margin, the history button in its right margin, beside the tray.
inline constexpr engine::Vec2 historyControl{124, 170};
inline constexpr float historyMargin = 8;
inline constexpr float historyFont = 30;
inline constexpr engine::Vec2 editorUndo{280, 130};  // beside the delete control, turned with the editor card

// Editor: the editor card carries every control but the delete control, which turns with it.
inline constexpr engine::Vec2 editorBox{960, 1000};
inline constexpr float editorBoxY = -60;
inline constexpr engine::Vec2 trash{420, 130};
inline constexpr float trashBelowBox = 580;  // from the editor card's centre to the delete control's

// Colours.
inline constexpr engine::Color rowStrip{0, 0, 0, 0.18f};
inline constexpr engine::Color effectArea{0, 0, 0, 0.25f};
inline constexpr engine::Color totalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color totalText{1, 1, 1, 1};
inline constexpr engine::Color centerPanel{0.12f, 0.12f, 0.14f, 0.80f};
inline constexpr engine::Color dropArea{0.2f, 0.9f, 0.3f, 0.30f};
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
