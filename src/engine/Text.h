#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text label drawn inside its object's rectangle.
class Text : public Component {
  public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 48, Color color = {0, 0, 0, 1})
        : text(std::move(text)), color(color), fontSize(fontSize) {}

    std::string text;
    Color color{0, 0, 0, 1};
    float fontSize = 48;  // reference units
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool bold = false;
    bool wrap = true;
};

}  // namespace engine
