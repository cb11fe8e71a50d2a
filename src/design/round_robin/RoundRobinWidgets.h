#pragma once

#include <functional>
#include <string>

#include "common/Konstanty.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/TextInput.h"

// The round-robin page's building blocks, placed by their centre relative to their parent's centre.
namespace RoundRobinWidgets {

engine::Object& Place(engine::Object& parent, const std::string& name, engine::Vec2 size,
                      engine::Vec2 centre);

// A full-size layer that dims what is under it and takes every touch meant for it.
engine::Object& Overlay(engine::Object& parent, const std::string& name);

// A rounded panel in the middle of an overlay.
engine::Object& Box(engine::Object& overlay, engine::Vec2 size);

engine::Text& Label(engine::Object& parent, const std::string& name, const std::string& text,
                    engine::Vec2 size, engine::Vec2 centre, float fontSize, bool bold = true);

struct ButtonDef {
    std::string name;
    std::string label;
    engine::Vec2 size{400, 150};
    engine::Vec2 centre{0, 0};
    Color32 colour = Konstanty::CONTROL_GREEN;
    float fontSize = 46;
    std::function<void()> onClick;
};
engine::Object& Button(engine::Object& parent, ButtonDef def);

// A one-line name field with a grey placeholder.
engine::TextInput& NameField(engine::Object& parent, const std::string& name, engine::Vec2 size,
                             engine::Vec2 centre);

}  // namespace RoundRobinWidgets
