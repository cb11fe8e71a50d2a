#include "design/board_variant/VeskPageDesign.h"

#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "board_variant/live_score/ConfigureLiveScore.h"
#include "design/board_variant/VeskEffectAreaLayout.h"
#include "design/board_variant/VeskTemplates.h"
#include "design/board_variant/VeskValues.h"

namespace v = VeskValues;
using engine::Object;

namespace {

constexpr board::BoardPageDef kPage{
    .effectAreaWidth = v::effectAreaWidth, .cardHeight = v::cardSize.y, .moveAreas = true, .clockArea = true};

// Effects keep their size; the counts of shared badges lie over them, below the move and drop areas.
void LayOutEffects(const board::RowParts& row) {
    Object& counts = row.strip->CreateChild("EffectCounts");
    kit::Apply(counts, board::EffectAreaPlacement(kPage));
    counts.SetSiblingIndex(row.effects->siblingIndex() + 1);
    auto& layout = row.effects->AddComponent<VeskEffectAreaLayout>();
    layout.cell = v::effectCell;
    layout.gap = v::effectGap;
    layout.counts = counts;
}

}  // namespace

VeskPage BuildVeskPage(Object& page, const ControllerSlots& slots, const AppConfig& config) {
    board::BoardPageParts parts = board::BuildBoardPage(page, slots, kPage);
    for (const board::RowParts& row : parts.rows) LayOutEffects(row);

    auto& manager = slots[Slot::VeskManager].AddComponent<VeskManager>();
    for (size_t i = 0; i < parts.rows.size(); ++i) {
        manager.rows[i] = parts.rows[i].cards;
        manager.effects[i] = parts.rows[i].effects;
    }
    manager.movingCardParent = parts.movingParent;
    manager.cardPrefab = VeskCardTemplate();
    manager.freezePrefab = VeskEffectTemplate(VeskEffectKind::Frost);
    manager.fogPrefab = VeskEffectTemplate(VeskEffectKind::Fog);
    manager.rainPrefab = VeskEffectTemplate(VeskEffectKind::Rain);
    manager.hornPrefab = VeskEffectTemplate(VeskEffectKind::Lezak);
    manager.rozbreskPrefab = VeskEffectTemplate(VeskEffectKind::Rozbresk);
    manager.dablovaPeckaPrefab = VeskEffectTemplate(VeskEffectKind::DablovaPecka);
    manager.hromPrefab = VeskEffectTemplate(VeskEffectKind::Hrom);
    manager.yrdenPrefab = VeskEffectTemplate(VeskEffectKind::Yrden);
    manager.krvavyMesicPrefab = VeskEffectTemplate(VeskEffectKind::KrvavyMesic);

    auto& api = slots[Slot::BRAXO_API].AddComponent<BRAXO_API>();
    ConfigureLiveScore(api, config);
    manager.braxo_api = api;

    auto& score = slots[Slot::VeskScoreManager].AddComponent<VeskScoreManager>();
    for (size_t i = 0; i < parts.rows.size(); ++i) score.rowsText[i] = parts.rows[i].total;
    score.p1Sum = parts.p1Sum;
    score.p2Sum = parts.p2Sum;
    score.braxo_api = api;
    return {manager,
            *parts.player1Rows,
            *parts.player2Rows,
            *parts.centerPanel,
            *parts.clockArea,
            *parts.movingParent,
            page,
            score,
            parts};
}
