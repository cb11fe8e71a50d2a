/*
 * Makes the frames and the button look shared by the tournament screens, with their places
 * described through kit. A builder calls Screen on the page, then Half or Facing for the parent of
 * its widgets, and ActionButton for the controls.
 */
#include "design/tournament/TurnajScreens.h"

namespace TurnajScreens {

engine::Object& Screen(engine::Object& page, std::string name) {
    return kit::Box(page, {.name = std::move(name),
                           .place = kit::Filling({.top = V::endBarHeight}),
                           .colour = V::screenColor,
                           .catchesPointer = true});
}

engine::Object& Half(engine::Object& screen, int player) {
    engine::Object& half = screen.CreateChild(player == 0 ? "Player1" : "Player2");
    // The size is relative to the anchored area: 85 less in height with a shift of 42.5 outwards
    // clears half the 170-unit strip and keeps the outer edge at the screen's edge.
    const float bar = V::middleBarHeight / 2;
    const bool lower = player == 0;
    kit::Apply(half, {.anchorMin = {0, lower ? 0.5f : 0},
                      .anchorMax = {1, lower ? 1 : 0.5f},
                      .position = {0, lower ? bar / 2 : -bar / 2, 0},
                      .size = {0, -bar}});
    // Only the upper half is turned and painted; the lower one shows the screen's own ground.
    if (!lower) {
        half.SetLocalRotation({0, 0, 180});
        kit::Paint(half, V::halfColor);
    }
    return half;
}

engine::Object& Facing(engine::Object& screen) {
    engine::Object& content = screen.CreateChild("Content");
    kit::Apply(content, kit::Filling());
    return content;
}

kit::ButtonParts ActionButton(engine::Object& parent, std::string name, std::string caption,
                              kit::Placement place, std::function<void()> onClick) {
    return kit::Button(parent, {.name = std::move(name),
                                .place = place,
                                .caption = std::move(caption),
                                .onClick = std::move(onClick),
                                .colour = V::actionColor,
                                .captionStyle = captionStyle,
                                .captionMargins = {16, 0, 16, 0}});
}

}  // namespace TurnajScreens
