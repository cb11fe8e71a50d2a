#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

// A shown part of the screen tree checked as a player meets it, through the design's own tree rather than by
// pixel: every tap target finger-sized, every text readable on what lies under it, nothing outside its page
// and no two parts over each other.
namespace layout_checks {

inline constexpr float kMinTarget = 110;     // units of the 1080-wide reference
inline constexpr double kMinContrast = 4.5;  // WCAG AA for text

// What lies under the middle of o's text: the images painted before it, from the nearest opaque one up.
engine::Color GroundOf(const engine::Object& o);

// One line per problem of what is shown under `area` (tap targets and texts with something to show; the
// contents of scroll views are left out, and so is every object named in `skip`, with what it holds), each
// naming the objects by their paths. `page` is the rectangle that nothing may leave.
std::vector<std::string> Problems(engine::Object& area, const engine::Object& page,
                                  const std::vector<std::string>& skip = {});

}  // namespace layout_checks
