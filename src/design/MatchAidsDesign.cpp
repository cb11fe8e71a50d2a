/*
 * Defines both builders with empty bodies, so calling them adds nothing.
 */
#include "design/MatchAidsDesign.h"

void BuildVeskMatchAids(engine::Object&, const AppConfig&) {}
void BuildKardelCoinPanel(engine::Object&, const AppConfig&) {}
