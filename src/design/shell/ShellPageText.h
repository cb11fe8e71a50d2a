#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "design/kit/Widgets.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The pieces the shell's pages are written in, in the kit's words: a heading, wrapped paragraphs, the
// version label and the shell's button.

// Texts and marks drawn straight on the background picture: the settings give them the background's text
// colour (black on the light pictures, white on the dark ones).
struct BackgroundTinted {
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Object>> marks;

    engine::Text& Add(engine::Text& text) {
        texts.emplace_back(text);
        return text;
    }
    void Append(const BackgroundTinted& other) {
        texts.insert(texts.end(), other.texts.begin(), other.texts.end());
        marks.insert(marks.end(), other.marks.begin(), other.marks.end());
    }
};

namespace shell_page {

// The height a paragraph of wrapped text needs in a column `width` units wide: its words wrapped at a
// cautious estimate of the letters per line (the font's widest lines of Czech text still fit).
float ParagraphHeight(const std::string& text, float fontSize, float width);

// A label across the page's width, inset by the page margin, with its top edge `top` below the page's top.
engine::Text& Line(engine::Object& page, std::string name, std::string text, float top, float height,
                   kit::TextStyle style);

// The page's heading in the pages' title row, in the background's text colour.
engine::Text& Title(engine::Object& page, BackgroundTinted& tinted, std::string text);
// A thin line under a heading, in the background's text colour.
engine::Object& Divider(engine::Object& page, BackgroundTinted& tinted, float top);

// Wrapped paragraphs one under another from `top` ("Text0", "Text1", ...), in the background's text colour.
struct Paragraphs {
    std::vector<engine::Ref<engine::Text>> texts;
    float bottom;  // where the next one would start
};
Paragraphs BuildParagraphs(engine::Object& parent, BackgroundTinted& tinted, float top,
                           std::initializer_list<const char*> texts, float fontSize);

// The version label on its pill at the bottom of a page; the menu writes it.
engine::Text& VersionLabel(engine::Object& page, bool testBuild);

// The shell's standard button: rounded, finger-sized, its caption white on the shell's green.
kit::ButtonDef ButtonLook(std::string name, std::string caption, std::function<void()> onClick);

}  // namespace shell_page
