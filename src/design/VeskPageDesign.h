/*
 * Declares the page's build function, which takes a mutable page object and a read-only
 * configuration.
 */
#pragma once

#include "design/AppConfig.h"
#include "engine/Object.h"

void BuildVeskPage(engine::Object& veskPage, const AppConfig& config);
