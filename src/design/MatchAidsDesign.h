#pragma once

#include "design/AppConfig.h"
#include "engine/Object.h"

void BuildVeskMatchAids(engine::Object& veskPage, const AppConfig& config);
