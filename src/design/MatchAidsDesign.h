#pragma once

#include "design/AppConfig.h"
#include "engine/Object.h"

void BuildVeskMatchAids(engine::Object& veskPage, const AppConfig& config);

// The classic board's coin panel.
void BuildKardelCoinPanel(engine::Object& kardelPage, const AppConfig& config);
