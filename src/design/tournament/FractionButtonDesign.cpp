/*
 * Builds the faction buttons and icons of the tournament pages. Both are a framed plate with an
 * emblem above a code, made by the same helpers and handed to a controller component together with
 * the emblem picture ids. A button also gets three marks and a click handler that goes to its
 * controller, and a group links its buttons to one another once they exist. Sizes are mostly
 * fractions of the square's side, so the parts scale together.
 */
#include "design/tournament/FractionButtonDesign.h"

#include "design/kit/Widgets.h"
#include "design/tournament/TournamentPictures.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace {

using engine::Object;
namespace V = TournamentValues;

// The order here is the order of the buttons in the grid and in FractionGroup::buttons.
constexpr Konstanty::Frakce kFactions[] = {Konstanty::Frakce::MO, Konstanty::Frakce::NG,
                                           Konstanty::Frakce::SK, Konstanty::Frakce::SO,
                                           Konstanty::Frakce::ST, Konstanty::Frakce::ZA};

// The square's plate: light, framed, so that the darkest emblem colours stand out on it.
engine::Image& FramePlate(Object& square, float corner, bool catchesPointer) {
    engine::Image& plate = kit::Paint(square, V::plateColor, corner, catchesPointer);
    plate.outline = V::plateOutline;
    plate.outlineWidth = 4;
    return plate;
}

// The emblem in the upper part, the code in the lower part of a square.
struct EmblemAndCode {
    engine::Image& image;
    engine::Text& code;
};

// The two parts meet without overlapping: in a square of 100 the emblem covers 6 to 68 from the
// top, and the code's band of 30 ends 2 above the bottom, so it starts at 68 too. The emblem's
// picture is not set here; its id reaches the controller through FractionSprites.
EmblemAndCode BuildEmblemAndCode(Object& square, float size) {
    Object& emblem = square.CreateChild("Emblem");
    kit::Apply(emblem, kit::At({0.5f, 0}, {size * 0.62f, size * 0.62f}, {0, size * 0.06f, 0}));
    engine::Image& image = kit::Paint(emblem, engine::Color{1, 1, 1, 1});
    engine::Text& code =
        kit::Label(square, {.name = "Code",
                            .place = kit::BottomBand(size * 0.02f, size * 0.3f, size * 0.05f),
                            .style = {.fontSize = size * 0.22f, .colour = V::textColor, .bold = true}});
    return {image, code};
}

// A mark over the whole button, drawn by its white picture in its own colour.
Object& Mark(Object& button, const char* name, kit::Placement place, std::string_view picture,
             engine::Color colour) {
    Object& mark = button.CreateChild(name);
    kit::Apply(mark, place);
    kit::Paint(mark, colour).picture = std::string(picture);
    return mark;
}

}  // namespace

FractionSelectorController& BuildFractionButton(Object& parent, Konstanty::Frakce fraction,
                                                FractionSelectorController::Function function, float size) {
    // The look is used just for the object's name; a faction without one gives "FractionNone".
    std::optional<FractionLook> look = LookOf(fraction, {});
    Object& button = parent.CreateChild("Fraction" + (look ? look->code : std::string("None")));
    button.SetSize({size, size});
    FramePlate(button, size * 0.12f, true);

    EmblemAndCode parts = BuildEmblemAndCode(button, size);
    auto& controller = button.AddComponent<FractionSelectorController>();
    // Assigns only the FractionSprites base of the controller, which fills the picture ids in one
    // step and leaves its other fields alone.
    static_cast<FractionSprites&>(controller) = TournamentPictures::Emblems();
    controller.fraction = fraction;
    controller.function = function;
    controller.ButtonImage = parts.image;
    controller.ButtonText = parts.code;
    // The cross and the check cover the button up to a fixed inset of 12, which does not scale
    // with size.
    const kit::Placement whole = kit::Filling({12, 12, 12, 12});
    controller.cross = Mark(button, "Cross", whole, TournamentPictures::cross, V::crossColor);
    controller.check = Mark(button, "Check", whole, TournamentPictures::check, V::checkColor);
    // The selection ring goes round the emblem only, so that the code under it stays readable.
    controller.circle = Mark(button, "Circle", kit::At({0.5f, 0}, {size * 0.74f, size * 0.74f}),
                             TournamentPictures::circle, V::circleColor);
    // The handler holds a Ref and tests it, so a click that comes when the controller no longer
    // exists does nothing.
    engine::Ref<FractionSelectorController> ref(controller);
    button.AddComponent<engine::Button>([ref] {
        if (ref) ref->OnClickSelectFraction();
    });
    return controller;
}

// Creates the grid, fills it with one button per entry of kFactions, then links them. The
// definition is taken by value, so its name can be moved out while the other fields are still read
// below.
FractionGroup BuildFractionGroup(Object& parent, FractionGroupDef def) {
    Object& grid = parent.CreateChild(std::move(def.name));
    kit::Apply(grid, def.place);
    auto& layout = grid.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    layout.cellSize = {def.buttonSize, def.buttonSize};
    layout.columns = def.columns;
    layout.spacing = layout.spacingY = def.gap;
    layout.alignment = {0.5f, 0.5f};

    FractionGroup group{grid, {}};
    for (Konstanty::Frakce f : kFactions)
        group.buttons.emplace_back(BuildFractionButton(grid, f, def.function, def.buttonSize));
    // A second pass is needed because a button can be linked only to buttons already built. Each
    // skips itself, so the six get five links apiece.
    for (auto& button : group.buttons)
        for (auto& other : group.buttons)
            if (other != button.get()) button->connectedControllers.push_back(other);
    return group;
}

// The same square as a button's but without marks, click handler or faction: whoever receives the
// icon has to choose what it shows. Its plate is told not to catch the pointer.
FractionIconController& BuildFractionIcon(Object& parent, std::string name, float size, engine::Vec2 anchor,
                                          engine::Vec3 offset) {
    Object& square = parent.CreateChild(std::move(name));
    kit::Apply(square, kit::At(anchor, {size, size}, offset));
    FramePlate(square, size * 0.12f, false);
    EmblemAndCode parts = BuildEmblemAndCode(square, size);
    auto& icon = square.AddComponent<FractionIconController>();
    static_cast<FractionSprites&>(icon) = TournamentPictures::Emblems();
    icon.ButtonImage = parts.image;
    icon.ButtonText = parts.code;
    return icon;
}
