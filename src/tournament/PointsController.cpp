/*
 * Builds a table cell's text from its points and flags, and hands a tap with both ids to the
 * shared TurnajManagerUnused instance.
 */
#include "tournament/PointsController.h"

#include "tournament/TurnajManagerUnused.h"

std::string PointsController::CellText(bool pointsSum, bool odehrano, int pointsProw, int pointsPcol) {
    // Tested first, so a total appears even while odehrano is false.
    if (pointsSum) return std::to_string(pointsProw);
    if (!odehrano) return {};
    return std::to_string(pointsProw) + "\\" + std::to_string(pointsPcol);
}

void PointsController::UpdatePointsPrefab() {
    if (auto* label = pointsText.get()) label->text = CellText(pointsSum, odehrano, pointsProw, pointsPcol);
}

void PointsController::ShowPointsEdit() {
    if (TurnajManagerUnused::instance) TurnajManagerUnused::instance->ShowPointsEdit(idProw, idPcol);
}
