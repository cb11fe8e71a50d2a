#pragma once

#include <string_view>

#include "common/Konstanty.h"
#include "engine/Math.h"

// The app shell's design values: links, backgrounds, the music's start volume, the custom edition's flags.
namespace ShellValues {

// Link buttons of the settings page. The app has no web site of its own, so the links credit the two
// outside works that every screen relies on: the SDL library that draws it and the DejaVu typeface.
struct Link {
    std::string_view label;
    std::string_view url;
};
inline constexpr Link links[] = {
    {"Knihovna SDL", "https://www.libsdl.org/"},
    {"Písmo DejaVu", "https://dejavu-fonts.github.io/"},
};

// Selectable backgrounds, in slider order; pictures generated at start-up (ShellDesignBackgrounds.cpp).
inline constexpr std::string_view backgroundParchment = "background/parchment";
inline constexpr std::string_view backgroundFelt = "background/felt";
inline constexpr std::string_view backgroundNight = "background/night";
inline constexpr std::string_view backgroundSpace = "background/space";  // the custom edition's extra one

// The music starts at a comfortable level below full; a test build mutes it.
inline constexpr float startVolume = 0.6f;

// The custom edition: off in the ordinary build. Configure with -DKARDEL_CUSTOM_EDITION=ON to apply it.
#ifndef KARDEL_CUSTOM_EDITION
#define KARDEL_CUSTOM_EDITION 0
#endif
inline constexpr bool customEdition = KARDEL_CUSTOM_EDITION != 0;
inline constexpr bool customEditionGroupName = true;
inline constexpr bool customEditionSpaceBackground = true;

// Sizes of the shell's screens, reference units. The menu's heights are shared with the menu, which places
// the sub-menus. Every page keeps its content between its heading and its version label down to a 1440-high
// screen (3:4, a page of 1290); taller screens leave more room below.
inline constexpr float menuBarHeight = Konstanty::MENU_BAR_HEIGHT;
inline constexpr float subMenuButtonHeight = Konstanty::MENU_BUTTON_HEIGHT;
inline constexpr float pageMargin = 60;
inline constexpr float titleTop = 40;
inline constexpr float titleHeight = 120;
inline constexpr float dividerTop = 170;
inline constexpr float bodyTop = 200;  // where a page's paragraphs start, under the divider
inline constexpr float titleSize = 80;
inline constexpr float bodySize = 40;
inline constexpr float buttonTextSize = 46;
// The shell's standard button (a link's, the tournament's); in a sub-menu it takes the sub-menu's width.
inline constexpr engine::Vec2 buttonSize{580, 126};
// The menu bar's labels: the smallest text of the shell that a player reads.
inline constexpr float menuLabelSize = 28;
// The version label's pill, 30 above the page's bottom.
inline constexpr float versionBottom = 30;
inline constexpr float versionHeight = 76;
inline constexpr float versionWidth = 720;

// Colours of the shell's own controls.
inline constexpr engine::Color menuBarColor{0.13f, 0.15f, 0.14f, 1};
inline constexpr engine::Color subMenuColor{0.13f, 0.15f, 0.14f, 0.96f};
inline constexpr engine::Color buttonColor{0.27f, 0.33f, 0.29f, 1};
inline constexpr engine::Color buttonTextColor{1, 1, 1, 1};
// The home page's notices and its testing mark: white on a deep red, about 9:1.
inline constexpr engine::Color noticeColor{0.55f, 0.1f, 0.1f, 1};
inline constexpr engine::Color noticeTextColor{1, 1, 1, 1};
// The version label's pill: light behind the ordinary build's black text; black behind a test build's red,
// which no light colour carries at 4.5:1.
inline constexpr engine::Color versionPillColor{1, 1, 1, 0.8f};
inline constexpr engine::Color versionPillTestColor{0, 0, 0, 1};
// The release notes' cards: a light veil that leaves both black and white text readable.
inline constexpr engine::Color noteCardColor{1, 1, 1, 0.14f};
// The testing watermarks on the background behind every page: a faint mark, not a text to read.
inline constexpr engine::Color watermarkColor{0.85f, 0.1f, 0.1f, 0.18f};

}  // namespace ShellValues
