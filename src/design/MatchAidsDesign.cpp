#include "design/MatchAidsDesign.h"

void BuildVeskMatchAids(engine::Object&, const AppConfig&) {}
