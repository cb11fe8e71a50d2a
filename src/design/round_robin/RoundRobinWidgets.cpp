/*
 * Builds simple page parts, from shaded overlays and boxes to labels, buttons and name fields, by
 * creating child objects and adding components to them. Place gives the fixed-size parts their
 * size and position, while overlays and inner labels stretch over their parent. The parent keeps
 * what is made, and callers get references.
 */
#include "design/round_robin/RoundRobinWidgets.h"

#include "design/round_robin/RoundRobinValues.h"

#include "engine/Button.h"
#include "engine/Image.h"

namespace RoundRobinWidgets {

engine::Object& Place(engine::Object& parent, const std::string& name, engine::Vec2 size,
                      engine::Vec2 centre) {
    engine::Object& o = parent.CreateChild(name);
    o.SetSize(size);
    o.SetLocalPosition({centre.x, centre.y, 0});
    return o;
}

// Starts inactive, so the caller has to activate it to show the shade and whatever is placed
// inside.
engine::Object& Overlay(engine::Object& parent, const std::string& name) {
    engine::Object& o = parent.CreateChild(name);
    o.Stretch();
    o.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.8f});
    o.SetActive(false);
    return o;
}

engine::Object& Box(engine::Object& overlay, engine::Vec2 size) {
    engine::Object& box = Place(overlay, "Box", size, {0, 0});
    box.AddComponent<engine::Image>(Konstanty::BEIGE.ToColor()).cornerRadius = 32;
    return box;
}

engine::Text& Label(engine::Object& parent, const std::string& name, const std::string& text,
                    engine::Vec2 size, engine::Vec2 centre, float fontSize, bool bold) {
    engine::Object& o = Place(parent, name, size, centre);
    auto& label = o.AddComponent<engine::Text>(text, fontSize, Konstanty::BLACK.ToColor());
    label.bold = bold;
    return label;
}

// The definition is taken by value so that its handler can be moved into the button component.
engine::Object& Button(engine::Object& parent, ButtonDef def) {
    engine::Object& o = Place(parent, def.name, def.size, def.centre);
    o.AddComponent<engine::Image>(def.colour.ToColor()).cornerRadius = 24;
    o.AddComponent<engine::Button>(std::move(def.onClick));
    engine::Object& label = o.CreateChild("Label");
    // The caption stretches with the button inside these insets: a button of 400 by 150 leaves it
    // 380 by 138.
    label.Stretch(10, 6, 10, 6);
    auto& text = label.AddComponent<engine::Text>(def.label, def.fontSize, Konstanty::WHITE.ToColor());
    text.bold = true;
    return o;
}

engine::TextInput& NameField(engine::Object& parent, const std::string& name, engine::Vec2 size,
                             engine::Vec2 centre) {
    engine::Object& o = Place(parent, name, size, centre);
    auto& back = o.AddComponent<engine::Image>(Konstanty::WHITE.ToColor());
    back.cornerRadius = 16;
    back.outline = Konstanty::DARD_GREEN.ToColor();
    back.outlineWidth = 3;
    auto& field = o.AddComponent<engine::TextInput>();
    engine::Object& text = o.CreateChild("Text");
    // The same insets, font size and left alignment as the hint below, so typed text starts where
    // the hint does.
    text.Stretch(24, 0, 24, 0);
    auto& label = text.AddComponent<engine::Text>("", 50.0f, Konstanty::BLACK.ToColor());
    label.hAlign = engine::HAlign::Left;
    label.wrap = false;
    engine::Object& hint = o.CreateChild("Placeholder");
    hint.Stretch(24, 0, 24, 0);
    auto& placeholder =
        hint.AddComponent<engine::Text>("Jméno hráče", 50.0f, RoundRobinValues::placeholderColour.ToColor());
    placeholder.hAlign = engine::HAlign::Left;
    // Connected last, once both labels exist; without these two links the input would not know its
    // labels.
    field.textLabel = label;
    field.placeholder = placeholder;
    return field;
}

}  // namespace RoundRobinWidgets
