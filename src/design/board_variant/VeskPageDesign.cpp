/*
 * Builds the object tree of the two-player board page and wires its controllers to it.
 * BuildVeskPage stacks three bands from the top: player 2's half, the centre panel and player 1's
 * half. BuildHalf fills a shared array of six rows through BuildRow, entries 0 to 2 for player 1
 * and 3 to 5 for player 2. With the array full, VeskManager gets the card and effect holders and
 * VeskScoreManager the texts of the totals, entry i meaning the same row in both. Both controllers
 * share one BRAXO_API component, configured before either receives it.
 */
#include "design/board_variant/VeskPageDesign.h"

#include <array>
#include <string>

#include "board_variant/VeskManager.h"
#include "board_variant/VeskScoreManager.h"
#include "board_variant/live_score/BRAXO_API.h"
#include "board_variant/live_score/ConfigureLiveScore.h"
#include "design/ControllerSlots.h"
#include "design/board_variant/VeskEffectAreaLayout.h"
#include "design/board_variant/VeskTemplates.h"
#include "design/board_variant/VeskValues.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = VeskValues;
using engine::Object;

namespace {

// Puts the text on an object that already exists and hands the component back, so the caller can
// still set its alignment, as SumStrip does.
engine::Text& Label(Object& o, std::string text, float font, engine::Color color) {
    auto& t = o.AddComponent<engine::Text>(std::move(text), font, color);
    t.bold = true;
    t.wrap = false;
    return t;
}

// A band across the page at a fixed distance from its top.
Object& Band(Object& page, const char* name, float top, float height) {
    Object& band = page.CreateChild(name);
    // The anchors span the page's width, so a width of 0 below means exactly as wide as the page.
    // The pivot on the upper edge makes top the distance to that edge.
    band.SetAnchors({0, 0}, {1, 0});
    band.SetPivot({0.5f, 0});
    band.SetLocalPosition({0, top, 0});
    band.SetSize({0, height});
    return band;
}

// Plain pointers into the page's tree; they own nothing. In BuildVeskPage's array they are null
// until BuildHalf has filled their entry.
struct RowParts {
    Object* cards;
    Object* effects;
    engine::Text* total;
};

// One row: effect area | cards | total, and over them the move and drop areas as the last two children,
// hidden until a drag begins.
RowParts BuildRow(Object& half, int index) {
    Object& strip = half.CreateChild("Row" + std::to_string(index));
    strip.SetSize({v::pageWidth, v::rowHeight});
    strip.AddComponent<engine::Image>(v::rowStrip, false).cornerRadius = 12;

    Object& effects = strip.CreateChild("Effects");
    effects.SetAnchors({0, 0}, {0, 1});
    // Held at the left edge and stretched in height; the negative height in SetSize leaves one
    // rowMargin free above and one below.
    effects.SetPivot({0, 0.5f});
    effects.SetLocalPosition({v::rowMargin, 0, 0});
    effects.SetSize({v::effectAreaWidth, -2 * v::rowMargin});
    effects.AddComponent<engine::Image>(v::effectArea, false).cornerRadius = 10;
    auto& layout = effects.AddComponent<VeskEffectAreaLayout>();
    layout.cell = v::effectCell;
    layout.gap = v::effectGap;

    Object& cards = strip.CreateChild("Cards");
    // The left inset is the effect area with a margin on either side of it, 226 units plus two
    // margins; the right inset does the same for the total. A change in either width must go
    // through these constants, or the cards slide under a neighbour.
    cards.Stretch(v::effectAreaWidth + 2 * v::rowMargin, 0, v::rowTotalWidth + 2 * v::rowMargin, 0);
    // This number must equal the row's place in manager.rows; BuildHalf keeps that by using
    // firstRow + i for both.
    cards.SetInt("row", index);
    auto& line = cards.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    line.spacing = v::cardSpacing;
    // A full row closes up its spacing instead of running over the total, but minStride keeps
    // neighbours at least a number column apart, so a covered card still shows its strength.
    line.shrinkSpacingToFit = true;
    line.minStride = CardValues::numberColumn;
    line.alignment = {0, 0.5f};

    Object& total = strip.CreateChild("Total");
    total.SetAnchors({1, 0.5f}, {1, 0.5f});
    total.SetPivot({1, 0.5f});
    total.SetLocalPosition({-v::rowMargin, 0, 0});
    total.SetSize({v::rowTotalWidth, v::rowTotalWidth});
    // Half the side as corner radius turns the square plate into a disc.
    total.AddComponent<engine::Image>(v::totalPlate, false).cornerRadius = v::rowTotalWidth / 2;
    Object& number = total.CreateChild("Value");
    number.Stretch();
    engine::Text& text = Label(number, "0", v::rowTotalFont, v::totalText);

    // These images catch the pointer, unlike the strip, the effect area and the total's plate.
    // Each covers the whole row, so one left active would take the taps meant for the cards.
    for (auto [name, color] : {std::pair{"MoveArea", v::moveArea}, std::pair{"DropArea", v::dropArea}}) {
        Object& area = strip.CreateChild(name);
        area.Stretch();
        area.AddComponent<engine::Image>(color, true).cornerRadius = 12;
        area.SetActive(false);
    }
    return {&cards, &effects, &text};
}

// Writes rows[firstRow] to rows[firstRow + 2], so firstRow may be at most 3. The column is filled
// in the half's own direction: turned by 180 degrees, row 3 ends up beside the centre panel, just
// as row 0 does in the half that is not turned.
Object& BuildHalf(Object& page, const char* name, float top, bool turned, int firstRow,
                  std::array<RowParts, 6>& rows) {
    Object& half = Band(page, name, top, v::halfHeight);
    // Rotation goes about the pivot, and Band's pivot on the upper edge would swing the half out
    // of its place. The pivot moves to the middle and the position down by half the height, which
    // leaves the half where Band put it.
    half.SetPivot({0.5f, 0.5f});
    half.SetLocalPosition({0, top + v::halfHeight / 2, 0});
    // Player 2 reads his rows from across the table.
    if (turned) half.SetLocalRotation({0, 0, 180});
    auto& column = half.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = v::rowSpacing;
    column.controlChildWidth = true;
    column.alignment = {0.5f, 0.5f};
    for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(firstRow + i)] = BuildRow(half, firstRow + i);
    return half;
}

// A player's total at his side of the centre, turned to him.
engine::Text& SumStrip(Object& center, const char* name, const char* caption, bool top) {
    Object& strip = center.CreateChild(name);
    strip.SetAnchors({0, top ? 0.0f : 1.0f}, {1, top ? 0.0f : 1.0f});
    strip.SetPivot({0.5f, 0.5f});
    // The strip hangs on the panel's upper or lower edge by its middle, so it is shifted inwards
    // by half its height: down for the top strip, up for the bottom one. Turning about the middle
    // then keeps it in place.
    strip.SetLocalPosition({0, top ? v::sumStripHeight / 2 : -v::sumStripHeight / 2, 0});
    strip.SetSize({0, v::sumStripHeight});
    if (top) strip.SetLocalRotation({0, 0, 180});

    Object& label = strip.CreateChild("Caption");
    label.SetAnchors({0, 0}, {0.5f, 1});
    label.SetSize({-20, 0});
    Label(label, caption, v::captionFont, v::totalText).hAlign = engine::HAlign::Right;
    Object& value = strip.CreateChild("Sum");
    value.SetAnchors({0.5f, 0}, {1, 1});
    value.SetPivot({0, 0.5f});
    // The shift of 20 and the width cut by 20 cancel out at the right end: the sum starts 20 units
    // past the middle and still ends at the strip's edge.
    value.SetLocalPosition({20, 0, 0});
    value.SetSize({-20, 0});
    engine::Text& sum = Label(value, "0", v::playerTotalFont, v::totalText);
    sum.hAlign = engine::HAlign::Left;
    return sum;
}

}  // namespace

VeskPage BuildVeskPage(engine::Object& page, const ControllerSlots& slots, const AppConfig& config) {
    std::array<RowParts, 6> rows{};
    Object& half2 = BuildHalf(page, "Player2Rows", 0, true, 3, rows);

    Object& center = Band(page, "CenterPanel", v::halfHeight, v::centerPanelHeight);
    center.AddComponent<engine::Image>(v::centerPanel, false);
    engine::Text& p2Sum = SumStrip(center, "Player2Sum", "Hráč 2", true);
    // The chess clock goes here; it stays clear of both totals.
    Object& clock = center.CreateChild("ClockArea");
    clock.SetSize({v::pageWidth, v::clockAreaHeight});
    engine::Text& p1Sum = SumStrip(center, "Player1Sum", "Hráč 1", false);

    // Has to start where the centre panel ends, so its top is the sum of the two heights above it.
    Object& half1 = BuildHalf(page, "Player1Rows", v::halfHeight + v::centerPanelHeight, false, 0, rows);

    // Lifted cards and tray items travel above the rows.
    Object& moving = page.CreateChild("MovingCardParent");
    // Created after the halves and the centre panel, because later children lie over earlier ones.
    moving.Stretch();

    auto& manager = slots[Slot::VeskManager].AddComponent<VeskManager>();
    for (size_t i = 0; i < rows.size(); ++i) {
        manager.rows[i] = rows[i].cards;
        manager.effects[i] = rows[i].effects;
    }
    manager.movingCardParent = moving;
    // The prefabs are templates, functions that build a fresh object when called, so no card or
    // effect exists on the board yet.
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
    // Same index as manager.rows above; a different order here would show a row's total beside
    // another row.
    for (size_t i = 0; i < rows.size(); ++i) score.rowsText[i] = rows[i].total;
    score.p1Sum = p1Sum;
    score.p2Sum = p2Sum;
    score.braxo_api = api;
    return {manager, half1, half2, center, clock, moving};
}
