/*
 * Holds a label's content and style as Watched settings, so assigning a different value asks for a
 * redraw and assigning an equal one does nothing.
 */
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Watched.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text label drawn inside its object's rectangle.
class Text : public Component {
  public:
    Text() = default;
    // Values given here go straight into the Watched constructors, which send no notification.
    explicit Text(std::string text, float fontSize = 48, Color color = {0, 0, 0, 1})
        : text(this, std::move(text)), color(this, color), fontSize(this, fontSize) {}

    Watched<std::string> text{this};
    Watched<Color> color{this, {0, 0, 0, 1}};
    Watched<float> fontSize{this, 48};  // reference units
    Watched<HAlign> hAlign{this, HAlign::Center};
    Watched<VAlign> vAlign{this, VAlign::Middle};
    Watched<bool> bold{this, false};
    Watched<bool> wrap{this, true};
};

}  // namespace engine
