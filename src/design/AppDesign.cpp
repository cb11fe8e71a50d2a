#include "design/AppDesign.h"

#include "design/ControllerSlots.h"
#include "design/MatchAidsDesign.h"
#include "design/RecordsDesign.h"
#include "design/VeskBoardActionsDesign.h"
#include "design/VeskPageDesign.h"

void BuildAppDesign(engine::Scene& scene, const AppConfig& config) {
    engine::Object& root = scene.root();
    BuildControllerSlots(root);
    engine::Object& pages = root.CreateChild("Pages");
    engine::Object& vesk = pages.CreateChild("Vesk");
    BuildVeskPage(vesk, config);
    BuildVeskBoardActions(vesk, config);
    BuildVeskMatchAids(vesk, config);
    BuildVeskRecordPanels(vesk, config);
    engine::Object& kardel = pages.CreateChild("Kardel");
    BuildKardelCoinPanel(kardel, config);
}
