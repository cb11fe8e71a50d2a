#pragma once

#include <string>

// The overlay that streaming software shows: large totals on a transparent background, the players' labels
// (escaped, cut to a short length; empty gives "Hráč 1" / "Hráč 2") and the round, kept up to date from the
// event stream at "events" beside it.
std::string OverlayPage(const std::string& label1, const std::string& label2);

// & < > " ' as character references.
std::string EscapeHtml(const std::string& text);
