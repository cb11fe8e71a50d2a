/*
 * Builds a whole board page and connects it to its manager: player 2's turned half, the centre
 * panel with totals and tray, player 1's half, a layer for dragged icons, and the card editor.
 * These are collected in KardelPageParts first; then the KardelManager is created on its slot and
 * given the rows, totals, panels and templates. The drop areas are bound once the manager exists,
 * and the history comes last, built from the filled parts. When something is dropped on a row, its
 * drop area passes the row's number to the manager.
 */
#include "design/board_classic/KardelPageDesign.h"

#include <string>

#include "board_classic/CardController.h"
#include "board_classic/KardelManager.h"
#include "design/ControllerSlots.h"
#include "design/board_classic/KardelPictures.h"
#include "design/board_classic/KardelTemplates.h"
#include "design/board_classic/KardelValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace v = KardelValues;
using engine::Object;

namespace {

// Serves captions as well as numbers. Wrapping is off so that a text stays on one line, and the
// text is returned so that the caller can align it.
engine::Text& Number(Object& o, std::string text, float font) {
    auto& t = o.AddComponent<engine::Text>(std::move(text), font, v::totalText);
    t.bold = true;
    t.wrap = false;
    return t;
}

// A band across the page, centred at a distance from its top (so that it can be turned in place).
Object& Band(Object& page, const char* name, float top, float height) {
    Object& band = page.CreateChild(name);
    band.SetAnchors({0, 0}, {1, 0});
    band.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the position has to be the band's centre: a band 360 high that
    // starts at 705 is placed at 705 + 180 = 885. The zero width in the size means the full width
    // between the anchors.
    band.SetLocalPosition({0, top + height / 2, 0});
    band.SetSize({0, height});
    return band;
}

// One row: effect area | cards | total, and the drop area over them as the container's last child.
KardelRowParts BuildRow(Object& half, int index) {
    KardelRowParts parts;
    Object& strip = half.CreateChild("Row" + std::to_string(index));
    strip.SetSize({v::pageWidth, v::rowHeight});
    strip.AddComponent<engine::Image>(v::rowStrip, false).cornerRadius = 12;
    parts.strip = &strip;

    Object& effects = strip.CreateChild("Effects");
    effects.SetAnchors({0, 0}, {0, 1});
    effects.SetPivot({0, 0.5f});
    effects.SetLocalPosition({v::rowMargin, 0, 0});
    // The height is relative to the strip, through the anchors: it loses one rowMargin above and
    // one below.
    effects.SetSize({v::effectAreaWidth, -2 * v::rowMargin});
    effects.AddComponent<engine::Image>(v::effectArea, false).cornerRadius = 10;
    auto& grid = effects.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    grid.cellSize = v::effectCell;
    grid.columns = 2;
    grid.spacing = grid.spacingY = v::effectGap;
    grid.padding = {4, 4, 4, 4};
    grid.alignment = {0, 0.5f};
    parts.effects = &effects;

    Object& cards = strip.CreateChild("Cards");
    // The cards get what the effect area and the total leave, each counted with a margin on both
    // sides.
    cards.Stretch(v::effectAreaWidth + 2 * v::rowMargin, 0, v::rowTotalWidth + 2 * v::rowMargin, 0);
    // The number on the whole page, 0 to 5, the same one BindDropAreas passes to the manager.
    cards.SetInt("row", index);
    auto& line = cards.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Horizontal);
    line.spacing = v::cardSpacing;
    // A full row closes its gaps and then overlaps its cards, but the step from one card to the
    // next keeps at least the width of the number column.
    line.shrinkSpacingToFit = true;
    line.minStride = CardValues::numberColumn;
    line.alignment = {0, 0.5f};
    parts.cards = &cards;

    Object& total = strip.CreateChild("Total");
    total.SetAnchors({1, 0.5f}, {1, 0.5f});
    total.SetPivot({1, 0.5f});
    total.SetLocalPosition({-v::rowMargin, 0, 0});
    total.SetSize({v::rowTotalWidth, v::rowTotalWidth});
    // Half the side as corner radius turns the square plate into a circle.
    total.AddComponent<engine::Image>(v::totalPlate, false).cornerRadius = v::rowTotalWidth / 2;
    Object& value = total.CreateChild("Value");
    value.Stretch();
    parts.total = &Number(value, "0", v::rowTotalFont);

    Object& drop = strip.CreateChild("DropArea");
    drop.Stretch();
    drop.AddComponent<engine::Image>(v::dropArea, true).cornerRadius = 12;
    // The area covers the whole row, so it stays inactive until something is to be dropped there.
    drop.SetActive(false);
    parts.dropArea = &drop;
    return parts;
}

void BuildHalf(Object& page, const char* name, float top, bool turned, int firstRow,
               std::array<KardelRowParts, 6>& rows) {
    Object& half = Band(page, name, top, v::halfHeight);
    // Player 2 reads his rows from across the table; his first row lies next to the centre.
    if (turned) half.SetLocalRotation({0, 0, 180});
    // Rows run downwards in the half's own space; in a turned half the first one therefore ends up
    // at the bottom, beside the centre panel.
    auto& column = half.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = v::rowSpacing;
    column.controlChildWidth = true;
    column.alignment = {0.5f, 0.5f};
    // Rows are stored by their number on the page: a firstRow of 3 fills rows[3] to rows[5], and
    // leaves the other half's entries alone.
    for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(firstRow + i)] = BuildRow(half, firstRow + i);
}

// A player's total at his side of the centre panel, turned to him.
engine::Text& SumStrip(Object& center, const char* name, const char* caption, bool top) {
    Object& strip = center.CreateChild(name);
    // Tied to one edge of the panel, with the pivot in the middle so that the turn below leaves
    // the strip in place. Half its height as offset keeps it inside the panel.
    strip.SetAnchors({0, top ? 0.0f : 1.0f}, {1, top ? 0.0f : 1.0f});
    strip.SetPivot({0.5f, 0.5f});
    strip.SetLocalPosition({0, top ? v::sumStripHeight / 2 : -v::sumStripHeight / 2, 0});
    strip.SetSize({0, v::sumStripHeight});
    if (top) strip.SetLocalRotation({0, 0, 180});

    Object& label = strip.CreateChild("Caption");
    label.SetAnchors({0, 0}, {0.5f, 1});
    label.SetSize({-20, 0});
    Number(label, caption, v::captionFont).hAlign = engine::HAlign::Right;
    Object& value = strip.CreateChild("Sum");
    value.SetAnchors({0.5f, 0}, {1, 1});
    value.SetPivot({0, 0.5f});
    // Starts 20 past the middle, while the caption ends before it, aligned right. Aligned left,
    // the total grows away from the caption.
    value.SetLocalPosition({20, 0, 0});
    value.SetSize({-20, 0});
    engine::Text& sum = Number(value, "0", v::playerTotalFont);
    sum.hAlign = engine::HAlign::Left;
    return sum;
}

void BindDropAreas(const std::array<KardelRowParts, 6>& rows, engine::Ref<KardelManager> manager) {
    // Each handler keeps its own copy of the row number, so the area of row 4 calls
    // CreateNewObjectByDropping(4); with an empty manager reference a drop does nothing. The rows
    // must already be built, because dropArea is used without a test.
    for (int r = 0; r < 6; ++r)
        rows[static_cast<size_t>(r)].dropArea->AddComponent<engine::PointerCallbacks>().onDrop =
            [manager, r](const engine::PointerEvent&) {
                if (manager) manager->CreateNewObjectByDropping(r);
            };
}

}  // namespace

KardelPageParts BuildKardelPage(engine::Object& page, const ControllerSlots& slots, const AppConfig& config) {
    RegisterKardelPictures();
    KardelPageParts parts;
    BuildHalf(page, "Player2Rows", 0, true, 3, parts.rows);

    // The bands are stacked without gaps, each starting where the one above ends. With halves of
    // 705 and a panel of 360 they start at 0, 705 and 1065.
    Object& center = Band(page, "CenterPanel", v::halfHeight, v::centerPanelHeight);
    center.AddComponent<engine::Image>(v::centerPanel, false);
    parts.p2Sum = &SumStrip(center, "Player2Sum", "Hráč 2", true);
    parts.p1Sum = &SumStrip(center, "Player1Sum", "Hráč 1", false);
    parts.centerPanel = &center;
    parts.trayItems = BuildKardelTray(center);

    BuildHalf(page, "Player1Rows", v::halfHeight + v::centerPanelHeight, false, 0, parts.rows);

    // Tray icons travel above the rows while they are dragged.
    Object& moving = page.CreateChild("MovingCardParent");
    moving.Stretch();
    parts.movingCardParent = &moving;
    // Created after the rows and the moving layer, so that its panel lies over both.
    parts.editor = BuildKardelEditor(page);

    Object& slot = slots[Slot::KardelManager];
    slot.SetTag("KardelManager");  // cards find the manager by it
    auto& manager = slot.AddComponent<KardelManager>();
    // The manager's arrays use the same row numbers as parts.rows, so index 0 is player 1's row
    // next to the centre and index 3 is player 2's.
    for (size_t i = 0; i < parts.rows.size(); ++i) {
        manager.rows[i] = parts.rows[i].cards;
        manager.effects[i] = parts.rows[i].effects;
        manager.rowsText[i] = parts.rows[i].total;
    }
    manager.p1Sum = parts.p1Sum;
    manager.p2Sum = parts.p2Sum;
    manager.centerPanel = center;
    manager.movingCardParent = moving;
    manager.cardEditPanel = parts.editor.panel;
    manager.cardEdit = parts.editor.card;
    manager.trash = parts.editor.trash;
    // From here on the manager gets templates to make cards and effects from, not objects already
    // on the page.
    manager.cardPrefab = KardelCardTemplate();
    manager.freezePrefab = KardelEffectTemplate(KardelEffectKind::Frost);
    manager.fogPrefab = KardelEffectTemplate(KardelEffectKind::Fog);
    manager.rainPrefab = KardelEffectTemplate(KardelEffectKind::Rain);
    manager.hornPrefab = KardelEffectTemplate(KardelEffectKind::Horn);
    BindDropAreas(parts.rows, manager);
    parts.manager = &manager;
    // Reads the centre panel and the editor's card from the parts, so both must be set by now. Its
    // own panel is added to the page after the editor's and so lies over it.
    parts.history = &BuildKardelHistory(page, slots, parts, config);
    return parts;
}
