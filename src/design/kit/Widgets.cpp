#include "design/kit/Widgets.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"

namespace kit {

engine::Image& Paint(engine::Object& object, Colour colour, float corner, bool catchesPointer) {
    auto& image = object.AddComponent<engine::Image>(colour.value, catchesPointer);
    image.cornerRadius = corner;
    return image;
}

engine::Object& Box(engine::Object& parent, BoxDef def) {
    engine::Object& o = parent.CreateChild(std::move(def.name));
    Apply(o, def.place);
    Paint(o, def.colour, def.corner, def.catchesPointer);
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
    if (def.startsHidden) o.SetActive(false);
    return {o, text};
}

ScrollListParts ScrollList(engine::Object& parent, ScrollListDef def) {
    // The view catches the pointer between and below the entries, so a drag anywhere in it scrolls.
    engine::Object& view = Box(
        parent,
        {.name = std::move(def.name), .place = def.place, .colour = def.background, .catchesPointer = true});
    engine::Object& content = view.CreateChild("List");
    Apply(content, TopBand(0, 10));
    auto& column = content.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.spacing = def.spacing;
    column.controlChildWidth = true;
    column.fitHeight = true;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = content;
    scroll.mask = true;
    return {view, content};
}

engine::Object& Overlay(engine::Object& parent, std::string name, Colour shade) {
    return Box(parent,
               {.name = std::move(name), .place = Filling(), .colour = shade, .catchesPointer = true});
}

}  // namespace kit
