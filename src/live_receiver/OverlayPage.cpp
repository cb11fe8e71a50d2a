/*
 * Builds the score page from two fixed pieces of HTML with a player block for each label between
 * them. Labels are shortened, then escaped, and are fixed once the page is sent. Scores and rounds
 * start at placeholder values and are filled in by the page's script from the event stream.
 */
#include "live_receiver/OverlayPage.h"

#include <string_view>

namespace {

constexpr size_t kLabelBytes = 60;

// At most kLabelBytes, never ending inside a UTF-8 sequence.
std::string ShortLabel(const std::string& label, const char* fallback) {
    if (label.empty()) return fallback;
    if (label.size() <= kLabelBytes) return label;
    // label[end] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's lead byte: with a two-byte "é" at bytes 59 and 60, end becomes 59 and
    // the whole letter goes.
    size_t end = kLabelBytes;
    while (end > 0 && (static_cast<unsigned char>(label[end]) & 0xC0) == 0x80) --end;
    return label.substr(0, end);
}

// Ends inside the open board element, which kTail closes, so the player blocks must come between
// the two. The body starts as offline, which dims the totals until the stream opens.
constexpr std::string_view kHead = R"(<!doctype html>
<html lang="cs">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kardel: skóre</title>
<style>
html, body { margin: 0; background: transparent; }
body { font-family: "DejaVu Sans", "Segoe UI", sans-serif; color: #fff;
       text-shadow: 0 0 4px #000, 0 0 10px #000, 2px 2px 2px #000; }
.board { display: grid; grid-template-columns: minmax(0, 440px) auto minmax(0, 440px); justify-content: center;
         align-items: end; column-gap: 32px; padding: 16px 32px 0; }
.player { text-align: center; min-width: 0; }
.name { font-size: 36px; font-weight: bold; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.total { font-size: 144px; font-weight: bold; line-height: 1; font-variant-numeric: tabular-nums; }
.colon { font-size: 112px; font-weight: bold; line-height: 1.1; }
.round { text-align: center; font-size: 28px; padding: 4px 0 0; }
.played { text-align: center; font-size: 22px; opacity: .85; min-height: 1.3em; }
body.offline .total { opacity: .45; }
</style>
</head>
<body class="offline">
<div class="board">
)";

// The stream address is relative, so it follows the address the page was loaded from. EventSource
// reconnects by itself after a lost connection, and the handlers only switch the dimming. Texts
// are set through textContent, so they are never parsed as HTML, and the names read from s must
// match the keys in LiveMatch's state JSON.
constexpr std::string_view kTail = R"(</div>
<div class="round" id="round">Kolo 1</div>
<div class="played" id="played"></div>
<script>
"use strict";
const show = (id, text) => { const e = document.getElementById(id); if (e.textContent !== text) e.textContent = text; };
const events = new EventSource("events");
events.onopen = () => document.body.classList.remove("offline");
events.onerror = () => document.body.classList.add("offline");
events.onmessage = (message) => {
  const s = JSON.parse(message.data);
  show("scoreA", String(s.scoreA));
  show("scoreB", String(s.scoreB));
  show("round", "Kolo " + s.round);
  show("played", s.rounds.map((r) => r.round + ". kolo " + r.scoreA + ":" + r.scoreB).join("   "));
  document.body.dataset.version = String(s.version);
};
</script>
</body>
</html>
)";

// Only the label is escaped. The ids go in as they are, so they must be plain literals, and the
// total's id must be one the script updates.
std::string Player(const std::string& label, const char* id, const char* labelId) {
    return "<div class=\"player\"><div class=\"name\" id=\"" + std::string(labelId) + "\">" +
           EscapeHtml(label) + "</div><div class=\"total\" id=\"" + id + "\">0</div></div>\n";
}

}  // namespace

// Works byte by byte, which suits UTF-8 because bytes of multi-byte characters never equal these
// ASCII signs. A single pass also keeps the "&" of an inserted entity from being escaped again:
// "<b>" becomes "&lt;b&gt;".
std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string OverlayPage(const std::string& label1, const std::string& label2) {
    std::string page(kHead);
    // Shortening comes before escaping, so the limit counts the label's own bytes and cannot cut
    // an entity in half.
    page += Player(ShortLabel(label1, "Hráč 1"), "scoreA", "p1");
    page += "<div class=\"colon\">:</div>\n";
    page += Player(ShortLabel(label2, "Hráč 2"), "scoreB", "p2");
    page += kTail;
    return page;
}
