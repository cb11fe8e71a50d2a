#pragma once

#include "engine/Object.h"
#include "engine/ScrollView.h"
#include "tournament/TurnajManagerUnused.h"

// The header row and the name column (with the totals) kept at the table view's top and left edges while
// the table scrolls under them: copies of those cells in two clipped strips that follow the table's
// position, so a large tournament never hides who a row or a column is.
struct RoundRobinFrozenHeaders {
    engine::Object* headerStrip = nullptr;  // the corner and the names of the columns
    engine::Object* nameStrip = nullptr;    // each row's total and name
    engine::Object* corner = nullptr;
};

// Builds the strips on top of the table's view; they are rebuilt with every rebuild of the table.
RoundRobinFrozenHeaders BuildFrozenHeaders(engine::Object& view, engine::ScrollView& table,
                                           TurnajManagerUnused& manager);
