#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Watched.h"

namespace engine {

// A filled (optionally rounded) rectangle in its colour, or a picture tinted by it.
class Image final : public Component {
  public:
    Image() = default;
    explicit Image(Color color, bool pointerTarget = true)
        : color(this, color), pointerTarget(pointerTarget) {}

    Watched<Color> color{this, {1, 1, 1, 1}};
    Watched<std::string> picture{this};  // id of a picture the backend knows; empty draws the colour
    bool pointerTarget = true;           // catches the pointer (and so covers what lies below)
    Watched<float> cornerRadius{this, 0};
    Watched<Color> outline{this, {0, 0, 0, 0}};  // drawn when its alpha is above 0
    Watched<float> outlineWidth{this, 0};
};

}  // namespace engine
