#include "design/AppDesign.h"

#include "design/MatchAidsDesign.h"
#include "design/RecordsDesign.h"
#include "design/VeskBoardActionsDesign.h"
#include "design/VeskPageDesign.h"

void BuildAppDesign(engine::Scene& scene, const AppConfig& config) {
    engine::Object& root = scene.root();
    engine::Object& vesk = root.CreateChild("Vesk");
    BuildVeskPage(vesk, config);
    BuildVeskBoardActions(vesk, config);
    BuildVeskMatchAids(vesk, config);
    BuildVeskRecordPanels(vesk, config);
    engine::Object& kardel = root.CreateChild("Kardel");
    BuildKardelCoinPanel(kardel, config);
}
