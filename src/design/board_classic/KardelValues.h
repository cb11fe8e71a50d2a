#pragma once

#include "common/Konstanty.h"
#include "engine/Math.h"

// Design values of the classic board page, in reference-screen units (the page is 1080 x 1770, above the
// menu bar).
namespace kardel_values {

// Page: player 2's half on top (turned), the centre panel with the totals and the tray, player 1's half.
inline constexpr float kPageWidth = 1080;
inline constexpr float kCenterPanelHeight = 360;
inline constexpr float kSumStripHeight = 70;
inline constexpr float kHalfHeight = 705;  // (1770 - 360) / 2
inline constexpr float kRowSpacing = 12;
inline constexpr float kRowHeight = 227;

// One row: effect area | cards | row total. The area holds a weather and a horn side by side, each tall
// enough for a finger.
inline constexpr float kRowMargin = 8;
inline constexpr float kEffectAreaWidth = 244;
inline constexpr engine::Vec2 kEffectCell{114, 203};
inline constexpr float kEffectGap = 4;
inline constexpr float kRowTotalWidth = 110;
inline constexpr float kCardSpacing = 8;  // shrinks below zero (cards overlap) when a row is full
inline constexpr float kRowTotalFont = 64;
inline constexpr float kPlayerTotalFont = 60;
inline constexpr float kCaptionFont = 30;

// A card: the current strength at both ends (the first upright for its owner, the second turned for the
// opponent), the base strength and the four flag icons in the middle.
inline constexpr engine::Vec2 kCardSize{110, 211};
inline constexpr float kCardCorner = 10;
inline constexpr float kEndHeight = 76;
inline constexpr engine::Vec2 kPowerBox{66, 64};
inline constexpr float kPowerFont = 46;
inline constexpr float kBasePowerFont = 26;
inline constexpr engine::Vec2 kMarker{24, 22};
inline constexpr engine::Vec2 kFlagIcon{22, 22};
inline constexpr float kMarkerFont = 16;
inline constexpr float kLookFrameWidth = 5;

// Tray icons in the centre panel, between the two totals.
inline constexpr engine::Vec2 kTrayItem{190, 212};
inline constexpr float kTrayItemStep = 200;
inline constexpr float kTrayGlyph = 140;
inline constexpr float kTrayLabelFont = 32;

// Undo and redo in the centre panel's left margin, the history button in its right margin, beside the tray.
inline constexpr engine::Vec2 kHistoryControl{124, 170};
inline constexpr float kHistoryMargin = 8;
inline constexpr float kHistoryFont = 30;
inline constexpr engine::Vec2 kEditorUndo{280,
                                          130};  // beside the delete control, turned with the editor card

// Editor: the editor card carries every control but the delete control, which turns with it.
inline constexpr engine::Vec2 kEditorBox{960, 1000};
inline constexpr float kEditorBoxY = -60;
inline constexpr engine::Vec2 kTrash{420, 130};
inline constexpr float kTrashBelowBox = 580;  // from the editor card's centre to the delete control's

// Colours.
inline constexpr engine::Color kCardFace{0.95f, 0.92f, 0.85f, 1};
inline constexpr engine::Color kLookPlayer1{0, 13 / 255.0f, 1, 1};  // the coin toss's colour of player 1
inline constexpr engine::Color kLookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color kLookNeutral{0.45f, 0.45f, 0.45f, 1};
inline constexpr engine::Color kBondBadge{0.05f, 0.50f, 0.50f, 1};
inline constexpr engine::Color kHornBadge{0.85f, 0.55f, 0.05f, 1};
inline constexpr engine::Color kPlusBadge{0.10f, 0.55f, 0.15f, 1};
inline constexpr engine::Color kRowStrip{0, 0, 0, 0.18f};
inline constexpr engine::Color kEffectArea{0, 0, 0, 0.25f};
inline constexpr engine::Color kTotalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color kTotalText{1, 1, 1, 1};
inline constexpr engine::Color kCenterPanel{0.12f, 0.12f, 0.14f, 0.80f};
inline constexpr engine::Color kDropArea{0.2f, 0.9f, 0.3f, 0.30f};
inline constexpr engine::Color kShade{0, 0, 0, 0.45f};
inline constexpr Color32 kEditorFace{248, 237, 227, 255};
inline constexpr Color32 kConfirm{35, 120, 50, 255};
inline constexpr Color32 kDelete{192, 32, 32, 255};
inline constexpr Color32 kStep{60, 60, 70, 255};

// Generated pictures.
inline constexpr const char* kPictureCard = "kardel.card";
inline constexpr const char* kPictureWeather = "kardel.weather";
inline constexpr const char* kPictureFrost = "kardel.frost";
inline constexpr const char* kPictureFog = "kardel.fog";
inline constexpr const char* kPictureRain = "kardel.rain";
inline constexpr const char* kPictureHorn = "kardel.horn";
inline constexpr const char* kPictureSun = "kardel.sun";

}  // namespace kardel_values
