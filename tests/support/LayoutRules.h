#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/TextCache.h"
#include "engine/Object.h"

// Checks what a player sees of a screen tree against the rules every screen keeps, from the tree itself
// (no pixels): tap targets large enough for a finger, texts whole and apart, and texts readable on what
// lies below them. Texts are measured with the renderer's own text cache (DejaVu Sans through SDL_ttf), at
// the reference scale, so a label that the renderer would shrink to fit counts as cut off.
namespace layout_rules {

// Outside: a text or a control reaches past the screen, or past the frame that holds it (the pages stop
// at the menu bar). Reach: a control that a player must tap to go on is covered or off the screen (found
// by the walk over the screens, not by Check).
enum class Rule { TapSize, TextFit, TextOverlap, Contrast, Outside, Reach };
const char* RuleName(Rule rule);

struct Violation {
    Rule rule;
    std::string path;    // the object that breaks it (for an overlap, the upper of the two texts)
    std::string detail;  // what was measured
};

inline constexpr float kMinTapSize = 110;      // reference units, the short side of a finger's target
inline constexpr double kMinContrast = 4.5;    // WCAG AA for ordinary text
inline constexpr float kOverlapAllowance = 4;  // reference units two text boxes may share at their edges

class Checker {
  public:
    Checker();
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Every rule over the shown part of root's tree (root is the whole reference screen). What lies inside
    // `frame` (outside its scroll views) stays inside frame's rectangle.
    std::vector<Violation> Check(const engine::Object& root, const engine::Object* frame = nullptr);

  private:
    struct Item;
    void Collect(const engine::Object& o, const engine::Affine& parent, SDL_Rect clip, bool inScroll,
                 const engine::Rect* bounds, std::vector<Item>& items);
    engine::Vec2 DrawnSize(const engine::Object& o, float scale, std::string* problem);

    struct Found {
        Rule rule;
        const engine::Object* object;
        std::string detail;
    };
    std::vector<Found> found_;
    const engine::Object* frame_ =
        nullptr;  // while collecting: sizes, for texts before it is known which are seen
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<backend::Fonts> fonts_;
    std::unique_ptr<backend::TextCache> texts_;
};

}  // namespace layout_rules
