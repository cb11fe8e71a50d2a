/*
 * Builds the design's widgets out of engine objects and components. Box and Label are the base:
 * each creates a child, places it with Apply and adds its picture or text through Paint or Write.
 * Button and Plate are a Box with a Label inside, while Field adds a text input and two labels.
 * Definitions are taken by value, so their strings and callbacks can be moved on into the new
 * objects.
 */
#include "design/kit/Widgets.h"

#include "common/ColourContrast.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/TextInput.h"

namespace kit {

Color32 ReadableInk(Colour background) {
    return IsLight(background.value) ? Konstanty::BLACK : Konstanty::WHITE;
}

engine::Image& Paint(engine::Object& object, Colour colour, float corner, bool catchesPointer) {
    // Adds a new image on each call, so it is meant for an object without one; what Box returns
    // already has its picture.
    auto& image = object.AddComponent<engine::Image>(colour.value, catchesPointer);
    image.cornerRadius = corner;
    return image;
}

engine::Object& Box(engine::Object& parent, BoxDef def) {
    engine::Object& o = parent.CreateChild(std::move(def.name));
    Apply(o, def.place);
    engine::Image& image = Paint(o, def.colour, def.corner, def.catchesPointer);
    // Without a width the image keeps its own outline defaults, whatever outline colour the
    // definition names.
    if (def.outlineWidth > 0) {
        image.outline = def.outline.value;
        image.outlineWidth = def.outlineWidth;
    }
    return o;
}

engine::Text& Write(engine::Object& object, std::string text, TextStyle style) {
    auto& t = object.AddComponent<engine::Text>(std::move(text), style.fontSize, style.colour.value);
    t.bold = style.bold;
    t.wrap = style.wrap;
    t.hAlign = style.hAlign;
    t.vAlign = style.vAlign;
    return t;
}

engine::Text& Label(engine::Object& parent, LabelDef def) {
    engine::Object& o = parent.CreateChild(std::move(def.name));
    Apply(o, def.place);
    return Write(o, std::move(def.text), def.style);
}

ButtonParts Button(engine::Object& parent, ButtonDef def) {
    engine::Object& o = Box(parent, {.name = std::move(def.name),
                                     .place = def.place,
                                     .colour = def.colour,
                                     .corner = def.corner,
                                     .catchesPointer = true});
    auto& button = o.AddComponent<engine::Button>(std::move(def.onClick));
    // The label gets no name here, so LabelDef's default makes it the kCaptionChild.
    engine::Text& caption = Label(
        o, {.place = Filling(def.captionMargins), .text = std::move(def.caption), .style = def.captionStyle});
    return {o, button, caption};
}

PlateParts Plate(engine::Object& parent, PlateDef def) {
    engine::Object& o = Box(parent, {.name = std::move(def.name),
                                     .place = def.place,
                                     .colour = def.colour,
                                     .corner = def.corner,
                                     .catchesPointer = def.catchesPointer});
    engine::Text& text =
        Label(o, {.place = Filling(def.textMargins), .text = std::move(def.text), .style = def.textStyle});
    // Only the box is switched off, so a single SetActive(true) on the returned object brings back
    // the plate with its caption.
    if (def.startsHidden) o.SetActive(false);
    return {o, text};
}

engine::Object& Overlay(engine::Object& parent, std::string name, Colour shade) {
    return Box(parent,
               {.name = std::move(name), .place = Filling(), .colour = shade, .catchesPointer = true});
}

FieldParts Field(engine::Object& parent, FieldDef def) {
    engine::Object& o = parent.CreateChild(std::move(def.name));
    Apply(o, def.place);
    engine::Image& box = Paint(o, def.colour, def.corner, true);
    box.outline = def.outline.value;
    box.outlineWidth = def.outlineWidth;
    auto& input = o.AddComponent<engine::TextInput>();
    input.characterLimit = def.characterLimit;
    // The hint copies the whole text style and changes only the colour. With the same margins on
    // both labels, the placeholder lies where the typed text will appear.
    TextStyle hint = def.textStyle;
    hint.colour = def.placeholderColour;
    engine::Text& text = Label(o, {.place = Filling(def.textMargins), .style = def.textStyle});
    engine::Text& placeholder = Label(o, {.name = "Placeholder",
                                          .place = Filling(def.textMargins),
                                          .text = std::move(def.placeholder),
                                          .style = hint});
    // The input is given both labels it works with, so they have to be made before this point.
    input.textLabel = text;
    input.placeholder = placeholder;
    return {o, input, text, placeholder};
}

}  // namespace kit
