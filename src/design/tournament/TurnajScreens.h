#pragma once

#include <functional>
#include <string>

#include "design/kit/Widgets.h"
#include "design/tournament/TournamentValues.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "tournament/TurnajManager.h"

// What the tournament page's screens share: the frames they stand in, their text looks, and the builders of
// the screens on which the players choose, ban and pick factions.
namespace TurnajScreens {

namespace V = TournamentValues;

inline const kit::TextStyle titleStyle{.fontSize = V::titleSize, .colour = V::textColor, .bold = true};
inline const kit::TextStyle nickStyle{.fontSize = V::nickSize, .colour = V::textColor};
inline const kit::TextStyle lineStyle{.fontSize = V::bodySize, .colour = V::textColor};
inline const kit::TextStyle bodyStyle{.fontSize = V::bodySize, .colour = V::textColor, .wrap = true};
inline const kit::TextStyle captionStyle{.fontSize = V::captionSize, .colour = V::lightText};
inline constexpr engine::Vec2 actionSize{V::actionButtonWidth, V::actionButtonHeight};

// Parts stacked one under another in a block `height` high, centred in its parent: a half keeps its
// heading with what it heads, however tall the half is.
class Stack {
  public:
    explicit Stack(float height) : top_(-height / 2) {}
    // The centre's offset from the parent's middle of the next part, `height` high, and `gap` under it.
    float Next(float height, float gap = 0) {
        const float centre = top_ + height / 2;
        top_ += height + gap;
        return centre;
    }

  private:
    float top_;
};

// A handler of the manager, safe to call after the page is gone.
template <class F>
std::function<void()> Call(TurnajManager& manager, F f) {
    return [ref = engine::Ref<TurnajManager>(manager), f] {
        if (ref) f(*ref);
    };
}

// A screen filling the page under the end-tournament strip, on its own opaque ground that takes the taps
// meant for what lies under it.
engine::Object& Screen(engine::Object& page, std::string name);

// One player's half of a screen shared by both players, the middle strip left between them: the second
// player's half is the upper one, turned half a circle so that it reads the right way up from his side.
engine::Object& Half(engine::Object& screen, int player);

// The contents of a screen for one player at a time; the flow turns it towards the player who acts.
engine::Object& Facing(engine::Object& screen);

// The page's one look of a button, for every action of the set-up.
kit::ButtonParts ActionButton(engine::Object& parent, std::string name, std::string caption,
                              kit::Placement place, std::function<void()> onClick);

void BuildChooseFractionsScreen(engine::Object& page, TurnajManager& m);
void BuildBanScreen(engine::Object& page, TurnajManager& m);
void BuildPickScreen(engine::Object& page, TurnajManager& m);
void BuildSummaryScreen(engine::Object& page, TurnajManager& m);

}  // namespace TurnajScreens
