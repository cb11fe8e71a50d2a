/*
 * Builds the child objects that cards and effects are put together from, by filling in kit
 * definitions with the values of CardValues. An end comes first, then the strength and the marker
 * grid go into it. The same `turned` has to go to End, InColumn and Markers, because each of them
 * mirrors its own share of the layout.
 */
#include "design/cards/CardParts.h"

#include "common/Konstanty.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace cv = CardValues;

namespace cards {

// The fill is clear and the box does not catch the pointer, so only the frame shows and touches
// still reach the card's face.
engine::Object& Look(engine::Object& card, std::string name, engine::Color colour, bool shown) {
    engine::Object& look = kit::Box(card, {.name = std::move(name),
                                           .place = kit::Filling(),
                                           .colour = cv::clear,
                                           .corner = cv::cardCorner,
                                           .outline = colour,
                                           .outlineWidth = cv::lookFrameWidth});
    look.SetActive(shown);
    return look;
}

engine::Object& End(engine::Object& card, std::string name, float height, bool turned) {
    engine::Object& end = card.CreateChild(std::move(name));
    // y grows downwards, so 1 is the card's lower edge. The pivot stays at the centre, so the
    // position moves half a height inwards: a band 100 high sits at -50 from the lower edge or at
    // 50 from the upper one. The width of 0 adds nothing to the anchored span, which is the card's
    // width.
    const float edge = turned ? 0.0f : 1.0f;
    kit::Apply(end, {.anchorMin = {0, edge},
                     .anchorMax = {1, edge},
                     .position = {0, turned ? height / 2 : -height / 2, 0},
                     .size = {0, height}});
    if (turned) end.SetLocalRotation({0, 0, 180});
    return end;
}

kit::Placement InColumn(engine::Vec2 offset, engine::Vec2 size, bool turned) {
    // Only x is mirrored, as the end's own rotation takes care of the top: an offset of {4, 10}
    // becomes {-4, 10} from the top right corner.
    return kit::At({turned ? 1.0f : 0.0f, 0}, size, {turned ? -offset.x : offset.x, offset.y, 0});
}

engine::Object& PowerGround(engine::Object& end, kit::Placement place) {
    engine::Object& ground =
        kit::Box(end, {.name = "PowerGround", .place = place, .colour = Konstanty::BLACK, .corner = 8});
    ground.SetActive(false);
    return ground;
}

engine::Text& Power(engine::Object& end, kit::Placement place) {
    return kit::Label(end, {.name = "Power",
                            .place = place,
                            .text = "0",
                            .style = {.fontSize = cv::powerFont, .colour = Konstanty::BLACK, .bold = true}});
}

engine::Object& Markers(engine::Object& end, engine::Vec2 offset, engine::Vec2 cell, int lines, bool turned) {
    // Gaps lie between cells only, hence one is taken off again: three lines of 26 by 26 cells
    // give 54 by 82. `lines` has to be at least 1, since 0 gives a negative height.
    const engine::Vec2 size{2 * cell.x + cv::markerGap,
                            static_cast<float>(lines) * (cell.y + cv::markerGap) - cv::markerGap};
    engine::Object& markers = end.CreateChild("Markers");
    kit::Apply(markers, InColumn(offset, size, turned));
    auto& grid = markers.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    grid.cellSize = cell;
    grid.columns = 2;
    grid.spacing = cv::markerGap;
    grid.spacingY = cv::markerGap;
    // Has to match the corner that InColumn pins the grid to, or a lone marker would sit on the
    // far side of the column.
    grid.alignment = {turned ? 1.0f : 0.0f, 0};
    return markers;
}

engine::Object& Marker(engine::Object& parent, std::string name, std::string glyph, engine::Color colour,
                       engine::Vec2 cell, bool hidden) {
    return MarkerParts(parent, std::move(name), std::move(glyph), colour, cell, hidden).object;
}

kit::PlateParts MarkerParts(engine::Object& parent, std::string name, std::string glyph, engine::Color colour,
                            engine::Vec2 cell, bool hidden) {
    return kit::Plate(parent,
                      {.name = std::move(name),
                       .place = kit::Centred(cell),
                       .text = std::move(glyph),
                       .colour = colour,
                       .corner = cv::markerCorner,
                       .textStyle = {.fontSize = cv::markerFont, .colour = cv::lightText, .bold = true},
                       .startsHidden = hidden});
}

// The default style does not wrap, so `place` has to be wide enough for the whole name.
engine::Text& EffectName(engine::Object& effect, kit::Placement place, std::string name,
                         engine::Color colour) {
    return kit::Label(effect, {.name = "Name",
                               .place = place,
                               .text = std::move(name),
                               .style = {.fontSize = cv::effectNameFont, .colour = colour}});
}

}  // namespace cards
