/*
 * Builds the common pieces of the shell's pages on top of the kit. Pieces that must follow the
 * background's text colour are also recorded in the caller's BackgroundTinted, which is how they
 * can be recoloured later; the version label is left out because the menu colours it. Paragraph
 * heights are estimated from letter counts before the labels are made, so stacking needs no
 * measured text.
 */
#include "design/shell/ShellPageText.h"

#include "design/shell/ShellValues.h"
#include "engine/Image.h"

namespace shell_page {

float ParagraphHeight(const std::string& text, float fontSize, float width) {
    // About 44 letters of size 42 fill a line of 960 units in DejaVu Sans; the shell's layout test measures
    // every paragraph in the real font against the height this gives.
    const size_t perLine = static_cast<size_t>(44 * 42 / fontSize * width / 960);
    size_t lines = 1, column = 0, word = 0;
    // Places the finished word on the current line, or on a new one if it and a space no longer
    // fit. With 46 letters per line and column 40, a word of 5 fits and one of 6 wraps. An empty
    // word is ignored, so repeated spaces count once. A word longer than a line is not split and
    // counts as one line.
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
    // The last word has no separator after it, so it is placed here; otherwise a line it opens
    // would be missed.
    endWord();
    // Empty text still counts as one line: at size 40 that is 48 + 12 = 60.
    return static_cast<float>(lines) * fontSize * 1.2f + 12;
}

engine::Text& Line(engine::Object& page, std::string name, std::string text, float top, float height,
                   kit::TextStyle style) {
    return kit::Label(page, {.name = std::move(name),
                             .place = kit::TopBand(top, height, ShellValues::pageMargin),
                             .text = std::move(text),
                             .style = style});
}

engine::Text& Title(engine::Object& page, BackgroundTinted& tinted, std::string text) {
    return tinted.Add(Line(page, "Title", std::move(text), ShellValues::titleTop, ShellValues::titleHeight,
                           {.fontSize = ShellValues::titleSize, .bold = true}));
}

engine::Object& Divider(engine::Object& page, BackgroundTinted& tinted, float top) {
    engine::Object& line = kit::Box(page, {.name = "Divider",
                                           .place = kit::TopBand(top, 6, 3 * ShellValues::pageMargin),
                                           .colour = Konstanty::BLACK,
                                           .corner = 3});
    // Black is just the starting colour; listing the line as a mark lets the settings recolour it.
    tinted.marks.emplace_back(line);
    return line;
}

Paragraphs BuildParagraphs(engine::Object& parent, BackgroundTinted& tinted, float top,
                           std::initializer_list<const char*> texts, float fontSize) {
    // bottom is the running top edge of the next paragraph, and stays at top when the list is
    // empty. Two one-line paragraphs of size 40 from 200 start at 200 and 280 and leave bottom at
    // 360, the last gap of 20 included.
    Paragraphs made{.texts = {}, .bottom = top};
    // Must match the column that Line lays out, a 1080-wide parent less the margin on both sides,
    // or the estimated heights will not fit the wrapped text.
    const float width = 1080 - 2 * ShellValues::pageMargin;
    for (const char* text : texts) {
        float h = ParagraphHeight(text, fontSize, width);
        engine::Text& t = Line(parent, "Text" + std::to_string(made.texts.size()), text, made.bottom, h,
                               {.fontSize = fontSize,
                                .wrap = true,
                                .hAlign = engine::HAlign::Left,
                                .vAlign = engine::VAlign::Top});
        made.texts.emplace_back(tinted.Add(t));
        made.bottom += h + 20;
    }
    return made;
}

engine::Text& VersionLabel(engine::Object& page, bool testBuild) {
    // The corner radius is half the height, which makes the ends semicircles. The negative offset
    // lifts the pill from the bottom edge.
    engine::Object& pill = kit::Box(
        page, {.name = "VersionText",
               .place = kit::At({0.5f, 1}, {ShellValues::versionWidth, ShellValues::versionHeight},
                                {0, -ShellValues::versionBottom, 0}),
               .colour = testBuild ? ShellValues::versionPillTestColor : ShellValues::versionPillColor,
               .corner = ShellValues::versionHeight / 2});
    // The text sits on the pill itself: the menu colours it (black, or red in a test build).
    return kit::Write(pill, "", {.fontSize = 38});
}

kit::ButtonDef ButtonLook(std::string name, std::string caption, std::function<void()> onClick) {
    return {.name = std::move(name),
            .place = kit::Centred(ShellValues::buttonSize),
            .caption = std::move(caption),
            .onClick = std::move(onClick),
            .colour = ShellValues::buttonColor,
            .corner = 24,
            .captionStyle = {.fontSize = ShellValues::buttonTextSize, .colour = ShellValues::buttonTextColor},
            .captionMargins = {16, 0, 16, 0}};
}

}  // namespace shell_page
