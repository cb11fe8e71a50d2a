/*
 * Declares the builder that receives the variant board's page and configuration.
 */
#pragma once

#include "design/AppConfig.h"
#include "engine/Object.h"

void BuildVeskRecordPanels(engine::Object& veskPage, const AppConfig& config);
