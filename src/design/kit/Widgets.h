#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/Konstanty.h"
#include "design/kit/Placement.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {
class Button;
class Image;
class Object;
class TextInput;
}  // namespace engine

// The widgets every page is written in. Each takes a definition struct written with designated initialisers
// (only what differs from the defaults) and returns what it made, so that a caller never has to look a child
// up. Every member has a default, so that leaving one out is no warning.
namespace kit {

// A button's caption (and a plate's text) is always this child.
inline constexpr const char* kCaptionChild = "Text";

// The smallest font of anything a player has to read at the table (a card's markers, an effect's name): no
// smaller than the smallest text the boards show elsewhere (a card's base strength, the tray's caption).
inline constexpr float kMinReadableFont = 26;

// A colour given either as the palette's bytes or as the engine's fractions.
struct Colour {
    engine::Color value;
    Colour(engine::Color c) : value(c) {}
    Colour(Color32 c) : value(c.ToColor()) {}
};

// White or black, whichever reads better on an opaque `background` (by the contrast of their luminances).
Color32 ReadableInk(Colour background);

// A coloured rectangle; it covers what lies below for the pointer only when it catches the pointer.
struct BoxDef {
    std::string name{};
    Placement place{};
    Colour colour = Konstanty::BEIGE;
    float corner = 0;
    bool catchesPointer = false;
    // A frame along the box's edge, drawn over its colour (none while the width is 0).
    Colour outline = engine::Color{0, 0, 0, 0};
    float outlineWidth = 0;
};
engine::Object& Box(engine::Object& parent, BoxDef def);
// The box's picture on an object that already exists (a page, a row, a template's root).
engine::Image& Paint(engine::Object& object, Colour colour, float corner = 0, bool catchesPointer = false);

// Text as it appears everywhere in the design: one line, centred, unless said otherwise.
struct TextStyle {
    float fontSize = 48;
    Colour colour = Konstanty::BLACK;
    bool bold = false;
    bool wrap = false;
    engine::HAlign hAlign = engine::HAlign::Center;
    engine::VAlign vAlign = engine::VAlign::Middle;
};

struct LabelDef {
    std::string name = kCaptionChild;
    Placement place = Filling();
    std::string text{};
    TextStyle style;
};
engine::Text& Label(engine::Object& parent, LabelDef def);
// The text on an object that already exists.
engine::Text& Write(engine::Object& object, std::string text, TextStyle style);

struct ButtonDef {
    std::string name{};
    Placement place{};
    std::string caption{};
    std::function<void()> onClick{};
    Colour colour = Konstanty::CONTROL_GREEN;
    float corner = 24;
    TextStyle captionStyle{.fontSize = 56, .colour = Konstanty::WHITE, .bold = true};
    Insets captionMargins{8, 4, 8, 4};
};
struct ButtonParts {
    engine::Object& object;
    engine::Button& button;
    engine::Text& caption;
};
ButtonParts Button(engine::Object& parent, ButtonDef def);

// A box with a caption that is not pressed: a status plate, a badge, a total.
struct PlateDef {
    std::string name{};
    Placement place{};
    std::string text{};
    Colour colour = Konstanty::BLACK;
    float corner = 14;
    TextStyle textStyle{.fontSize = 48, .colour = Konstanty::WHITE, .bold = true};
    Insets textMargins{};
    bool catchesPointer = false;
    bool startsHidden = false;
};
struct PlateParts {
    engine::Object& object;
    engine::Text& text;
};
PlateParts Plate(engine::Object& parent, PlateDef def);

// A layer over the whole parent that dims what lies below and catches every touch meant for it.
engine::Object& Overlay(engine::Object& parent, std::string name,
                        Colour shade = engine::Color{0, 0, 0, 0.85f});

// A one-line text field: its box takes the tap that gives it the focus, the child "Text" shows what is typed
// and "Placeholder" what to type while it is empty (in the palette's placeholder grey unless said otherwise).
struct FieldDef {
    std::string name{};
    Placement place{};
    std::string placeholder{};
    TextStyle textStyle{.fontSize = 50};
    Insets textMargins{24, 0, 24, 0};
    Colour colour = Konstanty::WHITE;
    Colour outline = Konstanty::GRAY;
    Colour placeholderColour = Konstanty::PLACEHOLDER_DEFAULT;
    float outlineWidth = 3;
    float corner = 16;
    std::size_t characterLimit = 0;  // 0: no limit
};
struct FieldParts {
    engine::Object& object;
    engine::TextInput& input;
    engine::Text& text;
    engine::Text& placeholder;
};
FieldParts Field(engine::Object& parent, FieldDef def);

}  // namespace kit
