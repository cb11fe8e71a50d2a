/*
 * Clears the row's stored total and returns 0, whatever lies there.
 */
#include "board_v2/RowController.h"

std::int32_t RowController::CountPoints() {
    powerSum = 0;
    return 0;
}
