#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Text.h"

// Building blocks shared by the tournament screens.
namespace TurnajParts {

// A screen filling the page under the end-tournament strip, on its own opaque ground.
engine::Object& Screen(engine::Object& page, std::string name);

// One player's half of a screen shared by both players: the second player's half is the upper one, turned
// half a circle so that it reads the right way up from his side of the table.
engine::Object& Half(engine::Object& screen, int player);

// The contents of a screen for one player at a time; the flow turns it towards the player who acts.
engine::Object& Facing(engine::Object& screen);

// A one-line label across its parent at `top`; it shrinks its letters rather than run out of its width.
engine::Text& Line(engine::Object& parent, std::string name, std::string text, float top, float height,
                   float fontSize, bool bold = false);

// A wrapped paragraph.
engine::Text& Paragraph(engine::Object& parent, std::string name, std::string text, float top, float height);

// A wide action button, its centre `offset` units from the anchor point at the fraction `anchorY` of the
// parent's height.
engine::Object& Action(engine::Object& parent, std::string name, std::string label, float anchorY,
                       float offset, std::function<void()> onClick);

}  // namespace TurnajParts
