#pragma once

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
}  // namespace engine

// The widgets every page is written in. Each takes a definition struct written with designated initialisers
// (only what differs from the defaults) and returns what it made, so that a caller never has to look a child
// up.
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

// A coloured rectangle; it covers what lies below for the pointer only when it catches the pointer.
struct BoxDef {
    std::string name;
    Placement place;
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
    std::string text;
    TextStyle style;
};
engine::Text& Label(engine::Object& parent, LabelDef def);
// The text on an object that already exists.
engine::Text& Write(engine::Object& object, std::string text, TextStyle style);

struct ButtonDef {
    std::string name;
    Placement place;
    std::string caption;
    std::function<void()> onClick;
    Colour colour = Konstanty::DARD_GREEN;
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
    std::string name;
    Placement place;
    std::string text;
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

}  // namespace kit
