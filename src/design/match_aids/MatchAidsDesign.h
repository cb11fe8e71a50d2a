#pragma once

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"

class TimerController;

// The chess clock in the variant board's centre panel, the countdown panel and the variant board's coin
// panel (above the board); binds them to VeskManager.
void BuildVeskMatchAids(engine::Object& veskPage, const ControllerSlots& slots, const AppConfig& config);

// The classic board's coin panel.
void BuildKardelCoinPanel(engine::Object& kardelPage, const ControllerSlots& slots, const AppConfig& config);

// A deck-building countdown panel ("DeckCountdown") under parent, hidden until the tournament shows it.
TimerController& BuildDeckBuildingCountdown(engine::Object& parent);
