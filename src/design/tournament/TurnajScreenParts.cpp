/*
 * Builds the frames, labels and buttons of a tournament screen directly from objects and
 * ShellWidgets. Screen comes first, under the page; Half or Facing then makes the parent inside
 * it, and Line, Paragraph and Action fill that parent.
 */
#include "design/tournament/TurnajScreenParts.h"

#include "design/shell/ShellDesignWidgets.h"
#include "design/tournament/TournamentValues.h"
#include "engine/Image.h"

namespace V = TournamentValues;

namespace TurnajParts {

engine::Object& Screen(engine::Object& page, std::string name) {
    engine::Object& screen = page.CreateChild(std::move(name));
    screen.Stretch(0, V::endBarHeight, 0, 0);
    screen.AddComponent<engine::Image>(V::screenColor);
    return screen;
}

engine::Object& Half(engine::Object& screen, int player) {
    engine::Object& half = screen.CreateChild(player == 0 ? "Player1" : "Player2");
    // Each half gives up half of the strip, 170 / 2 = 85. Its height shrinks by 85 and its centre
    // moves 42.5 away from the middle, so the outer edge stays on the screen's edge: on a screen
    // 2000 high the lower half runs from 1085 to 2000.
    const float bar = V::middleBarHeight / 2;
    if (player == 0) {
        half.SetAnchors({0, 0.5f}, {1, 1});
        half.SetPivot({0.5f, 0.5f});
        half.SetLocalPosition({0, bar / 2, 0});
    } else {
        half.SetAnchors({0, 0}, {1, 0.5f});
        half.SetPivot({0.5f, 0.5f});
        half.SetLocalPosition({0, -bar / 2, 0});
        // Turned about its centre pivot, the half covers the same area as before.
        half.SetLocalRotation({0, 0, 180});
        half.AddComponent<engine::Image>(V::halfColor, false);
    }
    half.SetSize({0, -bar});
    return half;
}

engine::Object& Facing(engine::Object& screen) {
    engine::Object& content = screen.CreateChild("Content");
    content.Stretch();
    return content;
}

engine::Text& Line(engine::Object& parent, std::string name, std::string text, float top, float height,
                   float fontSize, bool bold) {
    engine::Text& t =
        ShellWidgets::Label(parent, std::move(name), std::move(text), top, height, fontSize, 50);
    t.color = V::textColor;
    t.wrap = false;
    t.bold = bold;
    return t;
}

engine::Text& Paragraph(engine::Object& parent, std::string name, std::string text, float top, float height) {
    engine::Text& t =
        ShellWidgets::Label(parent, std::move(name), std::move(text), top, height, V::bodySize, 70);
    t.color = V::textColor;
    return t;
}

engine::Object& Action(engine::Object& parent, std::string name, std::string label, float anchorY,
                       float offset, std::function<void()> onClick) {
    engine::Object& button =
        ShellWidgets::Button(parent, std::move(name), std::move(label), std::move(onClick));
    // Anchoring both corners to one point makes SetSize the button's actual size rather than a
    // change to the parent's.
    button.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    button.SetPivot({0.5f, 0.5f});
    button.SetLocalPosition({0, offset, 0});
    button.SetSize({V::actionButtonWidth, V::actionButtonHeight});
    return button;
}

}  // namespace TurnajParts
