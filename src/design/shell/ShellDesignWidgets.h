#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Text.h"

// The shell's former widget calls, kept only for the tournament pages until they are written in the kit's
// words; each forwards to the kit. Nothing new uses them.
namespace ShellWidgets {

// Places o across its parent's width, inset by margin on both sides, with its top edge at top.
void PlaceTop(engine::Object& o, float top, float height, float margin = 0);

// A label across the parent's width.
engine::Text& Label(engine::Object& parent, std::string name, std::string text, float top, float height,
                    float fontSize, float margin = 0);

// The shell's standard button (shell_page::ButtonLook), centred in its parent.
engine::Object& Button(engine::Object& parent, std::string name, std::string label,
                       std::function<void()> onClick);

}  // namespace ShellWidgets
