#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Object.h"
#include "engine/Text.h"

class ShellDesign;

namespace ShellWidgets {

// Places o across its parent's width, inset by margin on both sides, with its top edge at top.
void PlaceTop(engine::Object& o, float top, float height, float margin = 0);

// A label across the parent's width; a background-dependent one takes the background's text colour.
engine::Text& Label(engine::Object& parent, std::string name, std::string text, float top, float height,
                    float fontSize, float margin = 0);

// The page's heading at its top, coloured to suit the background.
engine::Text& PageTitle(engine::Object& page, ShellDesign& shell, std::string text);

// The height a paragraph of wrapped text needs in a column `width` units wide: its words wrapped at an
// estimate of the letters per line.
float ParagraphHeight(const std::string& text, float fontSize, float width = 960);

// A rounded, finger-sized button with a centred label.
engine::Object& Button(engine::Object& parent, std::string name, std::string label,
                       std::function<void()> onClick);

// Wrapped paragraphs one under another from top, coloured to suit the background; returns where the next
// one would start.
float Paragraphs(engine::Object& page, ShellDesign& shell, float top,
                 std::initializer_list<const char*> texts);

// A thin line under a heading, in the background's text colour.
void Divider(engine::Object& page, ShellDesign& shell, float top);

// The version label at the bottom of a page.
void VersionLabel(engine::Object& page, ShellDesign& shell);

}  // namespace ShellWidgets
