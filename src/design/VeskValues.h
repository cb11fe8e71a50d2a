#pragma once

#include "engine/Math.h"

// Design values of the variant board page, in reference-screen units (the page is 1080 x 1770, above the
// menu bar).
namespace vesk_values {

// Page: player 2's half on top (turned), the centre panel, player 1's half below.
inline constexpr float kPageWidth = 1080;
inline constexpr float kCenterPanelHeight = 360;
inline constexpr float kSumStripHeight = 70;  // each player's total, at his side of the centre
inline constexpr float kClockAreaHeight = kCenterPanelHeight - 2 * kSumStripHeight;  // the chess clock's room
inline constexpr float kHalfHeight = 705;                                            // (1770 - 360) / 2
inline constexpr float kRowSpacing = 12;
inline constexpr float kRowHeight = 227;  // three rows and two gaps fill a half

// One row: effect area | cards | row total.
inline constexpr float kRowMargin = 8;
inline constexpr float kEffectAreaWidth = 180;
inline constexpr float kRowTotalWidth = 110;
inline constexpr float kCardSpacing = 8;  // shrinks below zero (cards overlap) when a row is full
inline constexpr float kRowTotalFont = 64;
inline constexpr float kPlayerTotalFont = 60;
inline constexpr float kCaptionFont = 30;

// Effect objects at full size; more than four in an area shrink to fit it (VeskEffectAreaLayout).
inline constexpr engine::Vec2 kEffectCell{84, 68};
inline constexpr float kEffectGap = 4;
inline constexpr float kEffectNameFont = 17;
inline constexpr float kEffectRuleFont = 24;

// A card: two ends of the same content, the first upright for its owner, the second turned for the opponent.
inline constexpr engine::Vec2 kCardSize{112, 214};
inline constexpr float kCardCorner = 10;
inline constexpr float kEndHeight = 107;
inline constexpr engine::Vec2 kPowerBox{64, 60};
inline constexpr float kPowerFont = 50;
inline constexpr engine::Vec2 kBadgeSize{21, 30};
inline constexpr float kBadgeGap = 1;
inline constexpr float kBadgeFont = 18;
inline constexpr float kLookFrameWidth = 5;

// Colours (0..1).
inline constexpr engine::Color kCardFace{0.95f, 0.92f, 0.85f, 1};
inline constexpr engine::Color kLookPlayer1{0, 13 / 255.0f, 1, 1};  // the coin toss's colour of player 1
inline constexpr engine::Color kLookPlayer2{237 / 255.0f, 41 / 255.0f, 57 / 255.0f, 1};
inline constexpr engine::Color kHeroPlate{0.45f, 0.30f, 0.05f, 1};
inline constexpr engine::Color kDemotivacePlate{0.35f, 0.12f, 0.47f, 1};
inline constexpr engine::Color kBondBadge{0.05f, 0.50f, 0.50f, 1};
inline constexpr engine::Color kBeerBadge{0.85f, 0.55f, 0.05f, 1};
inline constexpr engine::Color kPlusBadge{0.10f, 0.55f, 0.15f, 1};
inline constexpr engine::Color kImmunityBadge{0.20f, 0.45f, 0.80f, 1};
inline constexpr engine::Color kQuenBadge{0.55f, 0.20f, 0.65f, 1};
inline constexpr engine::Color kRowStrip{0, 0, 0, 0.18f};
inline constexpr engine::Color kEffectArea{0, 0, 0, 0.25f};
inline constexpr engine::Color kTotalPlate{0.10f, 0.10f, 0.12f, 0.85f};
inline constexpr engine::Color kTotalText{1, 1, 1, 1};
inline constexpr engine::Color kCenterPanel{0.12f, 0.12f, 0.14f, 0.80f};
inline constexpr engine::Color kMoveArea{0.2f, 0.5f, 1, 0.30f};
inline constexpr engine::Color kDropArea{0.2f, 0.9f, 0.3f, 0.30f};

}  // namespace vesk_values
