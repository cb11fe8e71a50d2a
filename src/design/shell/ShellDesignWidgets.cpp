#include "design/shell/ShellDesignWidgets.h"

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ShellWidgets {

float ParagraphHeight(const std::string& text, float fontSize, float width) {
    // About 44 letters of size 42 fill a line of the page's 960 units.
    const size_t perLine = static_cast<size_t>(44 * 42 / fontSize * width / 960);
    size_t lines = 1, column = 0, word = 0;
    auto endWord = [&] {
        if (word == 0) return;
        if (column > 0 && column + 1 + word > perLine) {
            ++lines;
            column = word;
        } else {
            column += (column > 0 ? 1 : 0) + word;
        }
        word = 0;
    };
    for (unsigned char c : text) {
        if ((c & 0xc0) == 0x80) continue;  // continuation bytes of a UTF-8 letter
        if (c == ' ') {
            endWord();
        } else if (c == '\n') {
            endWord();
            ++lines;
            column = 0;
        } else {
            ++word;
        }
    }
    endWord();
    return static_cast<float>(lines) * fontSize * 1.2f + 12;
}

// Paragraphs one under another from top; returns where the next one would start.
float Paragraphs(engine::Object& page, ShellDesign& shell, float top,
                 std::initializer_list<const char*> texts) {
    int k = 0;
    for (const char* text : texts) {
        float h = ParagraphHeight(text, ShellValues::bodySize);
        engine::Text& t = Label(page, "Text" + std::to_string(k++), text, top, h, ShellValues::bodySize,
                                ShellValues::pageMargin);
        t.hAlign = engine::HAlign::Left;
        t.vAlign = engine::VAlign::Top;
        shell.backgroundTexts.emplace_back(t);
        top += h + 20;
    }
    return top;
}

// A thin line under a heading, in the background's text colour.
void Divider(engine::Object& page, ShellDesign& shell, float top) {
    engine::Object& line = page.CreateChild("Divider");
    ShellWidgets::PlaceTop(line, top, 6, 3 * ShellValues::pageMargin);
    line.AddComponent<engine::Image>(engine::Color{0, 0, 0, 1}, false).cornerRadius = 3;
    shell.backgroundObjects.emplace_back(line);
}

// The version label at the bottom of a page.
void VersionLabel(engine::Object& page, ShellDesign& shell) {
    // On a light pill, so that its black or red stays readable on every background.
    engine::Object& o = page.CreateChild("VersionText");
    o.SetAnchors({0.5f, 1}, {0.5f, 1});
    o.SetPivot({0.5f, 1});
    o.SetLocalPosition({0, -30, 0});
    o.SetSize({720, 76});
    o.AddComponent<engine::Image>(engine::Color{1, 1, 1, 0.8f}, false).cornerRadius = 38;
    shell.versionLabels.emplace_back(o.AddComponent<engine::Text>("", 38.0f));
}

void PlaceTop(engine::Object& o, float top, float height, float margin) {
    o.SetAnchors({0, 0}, {1, 0});
    o.SetPivot({0.5f, 0});
    o.SetLocalPosition({0, top, 0});
    o.SetSize({-2 * margin, height});
}

engine::Text& Label(engine::Object& parent, std::string name, std::string text, float top, float height,
                    float fontSize, float margin) {
    engine::Object& o = parent.CreateChild(std::move(name));
    PlaceTop(o, top, height, margin);
    return o.AddComponent<engine::Text>(std::move(text), fontSize);
}

engine::Text& PageTitle(engine::Object& page, ShellDesign& shell, std::string text) {
    engine::Text& title =
        Label(page, "Title", std::move(text), 60, 120, ShellValues::titleSize, ShellValues::pageMargin);
    title.bold = true;
    shell.backgroundTexts.emplace_back(title);
    return title;
}

engine::Object& Button(engine::Object& parent, std::string name, std::string label,
                       std::function<void()> onClick) {
    engine::Object& o = parent.CreateChild(std::move(name));
    o.SetSize({ShellValues::subMenuWidth - 40, ShellValues::subMenuButtonHeight - 24});
    auto& image = o.AddComponent<engine::Image>(ShellValues::buttonColor);
    image.cornerRadius = 24;
    o.AddComponent<engine::Button>(std::move(onClick));
    engine::Object& text = o.CreateChild("Text");
    text.Stretch(16, 0, 16, 0);
    auto& t = text.AddComponent<engine::Text>(std::move(label), ShellValues::buttonTextSize,
                                              ShellValues::buttonTextColor);
    t.wrap = false;
    return o;
}

}  // namespace ShellWidgets
