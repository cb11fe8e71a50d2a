#pragma once

#include <string_view>

#include "tournament/FractionAppearance.h"

// Picture ids of the tournament screens: one emblem per faction and the three marks of a faction button.
namespace TournamentPictures {
inline constexpr std::string_view cross = "tournament/mark/cross";
inline constexpr std::string_view check = "tournament/mark/check";
inline constexpr std::string_view circle = "tournament/mark/circle";

// The six emblems by faction, as the faction buttons and icons take them.
FractionSprites Emblems();
// Draws nothing yet: the library makes each picture on its first use.
void Register();
}  // namespace TournamentPictures
