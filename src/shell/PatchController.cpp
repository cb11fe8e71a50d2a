/*
 * Keeps a note's title and text and copies them to the labels that are set; a new text also
 * resizes the view.
 */
#include "shell/PatchController.h"

#include <algorithm>

#include "engine/Object.h"

void PatchController::SetPatchName(std::string value) {
    textPatchName = std::move(value);
    if (gameObjectPatchName) gameObjectPatchName->text = textPatchName;
}

void PatchController::SetPatchText(std::string value) {
    textPatchText = std::move(value);
    if (gameObjectPatchText) gameObjectPatchText->text = textPatchText;
    updatePatchHeight();
}

int PatchController::getTextRowCount() const {
    return static_cast<int>(std::count(textPatchText.begin(), textPatchText.end(), '\n'));
}

void PatchController::updatePatchHeight() {
    // Two line feeds give 2 * 58 + 200 + 60 = 376. A last line without a line feed adds no height.
    object().SetSize({PATCH_WIDTH, getTextRowCount() * LINE_HEIGHT + PATCH_NAME_HEIGHT + PATCH_OFFSET});
}
