#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// A filled (optionally rounded) rectangle in its colour, or a picture tinted by it.
class Image : public Component {
  public:
    Image() = default;
    explicit Image(Color color, bool pointerTarget = true) : color(color), pointerTarget(pointerTarget) {}

    Color color{1, 1, 1, 1};
    std::string picture;        // id of a picture the backend knows; empty draws the colour
    bool pointerTarget = true;  // catches the pointer (and so covers what lies below)
    float cornerRadius = 0;
    Color outline{0, 0, 0, 0};  // drawn when its alpha is above 0
    float outlineWidth = 0;
};

}  // namespace engine
