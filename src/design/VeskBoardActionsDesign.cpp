/*
 * Defines the board actions' builder with an empty body.
 */
#include "design/VeskBoardActionsDesign.h"

void BuildVeskBoardActions(engine::Object&, const AppConfig&) {}
