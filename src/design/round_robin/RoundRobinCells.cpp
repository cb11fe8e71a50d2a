#include "design/round_robin/RoundRobinCells.h"

#include "design/kit/Widgets.h"
#include "design/round_robin/RoundRobinValues.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "tournament/PlayerController.h"
#include "tournament/PointsController.h"
#include "tournament/TurnajManagerUnused.h"

namespace RoundRobinCells {
namespace {

using V = TurnajManagerUnused;

struct Cell {
    std::unique_ptr<engine::Object> object;
    engine::Text* text = nullptr;
};

// A cell of the grid: one object with its coloured face, the grid's lines as its outline, and its label.
// One object a cell keeps a rebuild of a large table quick.
Cell MakeCell(const char* name, Color32 colour, float fontSize, bool bold) {
    Cell cell{std::make_unique<engine::Object>(name)};
    cell.object->SetSize({V::kCellSize, V::kCellSize});
    engine::Image& face = kit::Paint(*cell.object, colour, 0, true);
    face.outline = RoundRobinValues::gridColour.ToColor();
    face.outlineWidth = RoundRobinValues::gridLineWidth;
    cell.text = &kit::Write(*cell.object, "", {.fontSize = fontSize, .bold = bold, .wrap = true});
    return cell;
}

}  // namespace

engine::Template Blank() {
    return [] {
        // The corner cells take the page's colour, so the header row reads as a header.
        Cell cell = MakeCell("Blank", RoundRobinValues::panelColour, RoundRobinValues::nameFontSize, false);
        return std::move(cell.object);
    };
}

engine::Template Cross() {
    return [] {
        Cell cell = MakeCell("Cross", RoundRobinValues::crossColour, 60, true);
        cell.text->text = "×";
        cell.text->color = Konstanty::WHITE.ToColor();
        return std::move(cell.object);
    };
}

// A cell whose controller, with its label set, answers the cell's tap.
template <class Controller>
engine::Template Tappable(const char* name, Color32 colour, float fontSize, bool bold,
                          engine::Ref<engine::Text> Controller::*label) {
    return [=] {
        Cell cell = MakeCell(name, colour, fontSize, bold);
        cell.object->AddComponent<Controller>().*label = *cell.text;
        return std::move(cell.object);
    };
}

engine::Template Name() {
    return Tappable("Name", RoundRobinValues::nameColour, RoundRobinValues::nameFontSize, true,
                    &PlayerController::nameGameObject);
}

engine::Template Points() {
    return Tappable("Points", RoundRobinValues::pointsColour, RoundRobinValues::pointsFontSize, false,
                    &PointsController::pointsText);
}

engine::Template Sum() {
    return [] {
        Cell cell = MakeCell("Sum", RoundRobinValues::sumColour, RoundRobinValues::sumFontSize, true);
        auto& controller = cell.object->AddComponent<PointsController>();
        controller.pointsText = *cell.text;
        controller.reactsToTap = false;
        return std::move(cell.object);
    };
}

}  // namespace RoundRobinCells
