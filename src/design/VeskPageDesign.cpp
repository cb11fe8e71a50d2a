/*
 * Defines the page builder with an empty body, so a call changes neither the page nor the
 * configuration.
 */
#include "design/VeskPageDesign.h"

void BuildVeskPage(engine::Object&, const AppConfig&) {}
