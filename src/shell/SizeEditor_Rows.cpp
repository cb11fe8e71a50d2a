#include "shell/SizeEditor_Rows.h"

#include "engine/LayoutGroup.h"

void SizeEditor_Rows::OnFirstRun() {
    SetSpacingOfVerticalLayoutGroup(panelPlayer1.get());
    SetSpacingOfVerticalLayoutGroup(panelPlayer2.get());
    object().Destroy();
}

void SizeEditor_Rows::SetSpacingOfVerticalLayoutGroup(engine::Object* panel) {
    if (!panel) return;
    engine::LayoutGroup* layout = panel->layoutGroup();
    if (!layout || layout->axis != engine::LayoutAxis::Vertical) return;
    float h = panel->layoutSize().y;
    // Three rows of the ideal height and two gaps fill the half; a short half keeps the minimum gap.
    layout->spacing = h <= MINIMAL_PANEL_HEIGHT ? MINIMAL_SPACING : (h - 3 * IDEAL_ROW_HEIGHT) / 2;
}
