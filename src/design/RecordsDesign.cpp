/*
 * Defines the record panels' builder with an empty body.
 */
#include "design/RecordsDesign.h"

void BuildVeskRecordPanels(engine::Object&, const AppConfig&) {}
