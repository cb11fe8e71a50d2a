/*
 * Thin adapters that turn the old positional arguments into the kit's definitions, so the objects
 * they make come from the same kit calls as the shell's other pages.
 */
#include "design/shell/ShellDesignWidgets.h"

#include "design/kit/Widgets.h"
#include "design/shell/ShellPageText.h"

namespace ShellWidgets {

void PlaceTop(engine::Object& o, float top, float height, float margin) {
    kit::Apply(o, kit::TopBand(top, height, margin));
}

engine::Text& Label(engine::Object& parent, std::string name, std::string text, float top, float height,
                    float fontSize, float margin) {
    // The old labels wrapped by default; the tournament's texts rely on it.
    return kit::Label(parent, {.name = std::move(name),
                               .place = kit::TopBand(top, height, margin),
                               .text = std::move(text),
                               .style = {.fontSize = fontSize, .wrap = true}});
}

engine::Object& Button(engine::Object& parent, std::string name, std::string label,
                       std::function<void()> onClick) {
    // The button gets ButtonLook's size and centred place; the kit returns several parts, and
    // callers here receive the object alone.
    return kit::Button(parent, shell_page::ButtonLook(std::move(name), std::move(label), std::move(onClick)))
        .object;
}

}  // namespace ShellWidgets
