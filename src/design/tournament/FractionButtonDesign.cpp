#include "design/tournament/FractionButtonDesign.h"

#include "design/tournament/TournamentPictures.h"
#include "design/tournament/TournamentValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace {

using engine::Object;
namespace V = TournamentValues;

constexpr Konstanty::Frakce kFactions[] = {Konstanty::Frakce::MO, Konstanty::Frakce::NG,
                                           Konstanty::Frakce::SK, Konstanty::Frakce::SO,
                                           Konstanty::Frakce::ST, Konstanty::Frakce::ZA};

// The emblem in the upper part, the code in the lower part of a square.
struct EmblemAndCode {
    engine::Image& image;
    engine::Text& code;
};

EmblemAndCode BuildEmblemAndCode(Object& square, float size) {
    Object& emblem = square.CreateChild("Emblem");
    emblem.SetAnchors({0.5f, 0}, {0.5f, 0});
    emblem.SetPivot({0.5f, 0});
    emblem.SetLocalPosition({0, size * 0.06f, 0});
    emblem.SetSize({size * 0.62f, size * 0.62f});
    auto& image = emblem.AddComponent<engine::Image>(engine::Color{1, 1, 1, 1}, false);

    Object& code = square.CreateChild("Code");
    code.SetAnchors({0, 1}, {1, 1});
    code.SetPivot({0.5f, 1});
    code.SetLocalPosition({0, -size * 0.02f, 0});
    code.SetSize({-size * 0.1f, size * 0.3f});
    auto& text = code.AddComponent<engine::Text>("", size * 0.22f, V::textColor);
    text.bold = true;
    text.wrap = false;
    return {image, text};
}

Object& Mark(Object& button, const char* name, std::string_view picture, engine::Color colour) {
    Object& mark = button.CreateChild(name);
    mark.Stretch(12, 12, 12, 12);
    auto& image = mark.AddComponent<engine::Image>(colour, false);
    image.picture = std::string(picture);
    return mark;
}

}  // namespace

FractionSelectorController& BuildFractionButton(Object& parent, Konstanty::Frakce fraction,
                                                FractionSelectorController::Function function) {
    std::optional<FractionLook> look = LookOf(fraction, {});
    Object& button = parent.CreateChild("Fraction" + (look ? look->code : std::string("None")));
    button.SetSize({V::fractionButtonSize, V::fractionButtonSize});
    auto& plate = button.AddComponent<engine::Image>(V::plateColor);
    plate.cornerRadius = 28;
    plate.outline = V::plateOutline;
    plate.outlineWidth = 4;

    EmblemAndCode parts = BuildEmblemAndCode(button, V::fractionButtonSize);
    auto& controller = button.AddComponent<FractionSelectorController>();
    static_cast<FractionSprites&>(controller) = TournamentPictures::Emblems();
    controller.fraction = fraction;
    controller.function = function;
    controller.ButtonImage = parts.image;
    controller.ButtonText = parts.code;
    controller.cross = Mark(button, "Cross", TournamentPictures::cross, V::crossColor);
    controller.check = Mark(button, "Check", TournamentPictures::check, V::checkColor);
    // The selection ring goes round the emblem only, so that the code under it stays readable.
    Object& circle = Mark(button, "Circle", TournamentPictures::circle, V::circleColor);
    circle.SetAnchors({0.5f, 0}, {0.5f, 0});
    circle.SetPivot({0.5f, 0.5f});
    circle.SetLocalPosition({0, V::fractionButtonSize * 0.37f, 0});
    circle.SetSize({V::fractionButtonSize * 0.74f, V::fractionButtonSize * 0.74f});
    controller.circle = circle;
    engine::Ref<FractionSelectorController> ref(controller);
    button.AddComponent<engine::Button>([ref] {
        if (ref) ref->OnClickSelectFraction();
    });
    return controller;
}

FractionGroup BuildFractionGroup(Object& parent, std::string name,
                                 FractionSelectorController::Function function, float top, int columns) {
    Object& grid = parent.CreateChild(std::move(name));
    grid.SetAnchors({0, 0}, {1, 0});
    grid.SetPivot({0.5f, 0});
    grid.SetLocalPosition({0, top, 0});
    grid.SetSize({0, 2 * V::fractionButtonSize + V::fractionButtonGap});
    auto& layout = grid.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    layout.cellSize = {V::fractionButtonSize, V::fractionButtonSize};
    layout.columns = columns;
    layout.spacing = layout.spacingY = V::fractionButtonGap;
    layout.alignment = {0.5f, 0.0f};

    FractionGroup group{grid, {}};
    for (Konstanty::Frakce f : kFactions) group.buttons.emplace_back(BuildFractionButton(grid, f, function));
    for (auto& button : group.buttons)
        for (auto& other : group.buttons)
            if (other != button.get()) button->connectedControllers.push_back(other);
    return group;
}

FractionIconController& BuildFractionIcon(Object& parent, std::string name, float top, float size) {
    Object& square = parent.CreateChild(std::move(name));
    square.SetAnchors({0.5f, 0}, {0.5f, 0});
    square.SetPivot({0.5f, 0});
    square.SetLocalPosition({0, top, 0});
    square.SetSize({size, size});
    auto& plate = square.AddComponent<engine::Image>(V::plateColor, false);
    plate.cornerRadius = size * 0.12f;
    plate.outline = V::plateOutline;
    plate.outlineWidth = 4;
    EmblemAndCode parts = BuildEmblemAndCode(square, size);
    auto& icon = square.AddComponent<FractionIconController>();
    static_cast<FractionSprites&>(icon) = TournamentPictures::Emblems();
    icon.ButtonImage = parts.image;
    icon.ButtonText = parts.code;
    return icon;
}
