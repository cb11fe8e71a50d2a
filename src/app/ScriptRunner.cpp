/*
 * Reads a script line by line and turns each command into a gesture on the scene, a passage of
 * time, a check or an output. RunFile loads the text and hands it to Run, which skips blank lines
 * and # comments and passes the others to Execute. Execute sends gestures through driver_, and
 * leaves checks to Expect and real-time waiting to Wait. An empty string means success all the way
 * up, and the first non-empty one ends the run with exit code 1. The helpers above work on views
 * into the script text, so that text must outlive them.
 */
#include "app/ScriptRunner.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "backend/null/NullPlatform.h"
#include "backend/sdl/Screenshot.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

// Carriage returns go too, so a script with Windows line ends runs the same. The result is a view
// into the caller's text, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The first word, and the rest of the line after it.
std::pair<std::string_view, std::string_view> HeadTail(std::string_view s) {
    s = Trim(s);
    size_t space = s.find_first_of(" \t");
    if (space == std::string_view::npos) return {s, {}};
    return {s.substr(0, space), Trim(s.substr(space))};
}

// Takes the first argument (quoted or not) off the front of s.
std::string TakeArg(std::string_view& s) {
    // The view is moved past the argument, so that Expect can peel off the path and the kind and
    // still have the value exactly as written.
    s = Trim(s);
    size_t end = 0;
    if (!s.empty() && s.front() == '"') {
        // A backslash skips the character after it, so \" does not end the argument. For "a b"
        // text the loop stops at index 4 and end becomes 5, just past the closing quote. The min
        // below covers a quote that is not closed, where end would run past the text.
        for (end = 1; end < s.size() && s[end] != '"'; ++end)
            if (s[end] == '\\') ++end;
        end = std::min(end + 1, s.size());
    } else {
        // With no blank left, find_first_of gives npos, the largest size_t, and min turns it into
        // the whole length.
        end = std::min(s.find_first_of(" \t"), s.size());
    }
    auto args = SplitScriptArgs(s.substr(0, end));
    s = Trim(s.substr(end));
    return args.empty() ? std::string() : args.front();
}

// 16 times 1,048,576, or 16,777,216 bytes.
constexpr size_t kMaxScriptBytes = 16 << 20;

// Seconds and frame counts of a script; an hour of game time (or as many frames) at most, so that a typo
// cannot look like a hung run.
constexpr double kMaxScriptAmount = 3600;
// 3600 seconds at 60 frames each.
constexpr double kMaxScriptFrames = 216000;

// The whole text must be the number: for "2s" strtod stops before the s, so end falls short and
// the text is refused. strtod also reads "inf" and "nan", which isfinite turns away. value is
// overwritten even when the result is false, so callers use it only after success.
bool ParseNumber(std::string_view text, double& value, double max = kMaxScriptAmount) {
    std::string s(text);
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(value) && value >= 0 && value <= max;
}

std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

// %n stores how many characters were read and is not counted in sscanf's result. "1,0,0,1x" yields
// four numbers but used is 7 against a size of 8, so it is refused. c changes only on success.
bool ParseColor(std::string_view text, engine::Color& c) {
    float v[4];
    std::string s(text);
    int used = 0;
    if (std::sscanf(s.c_str(), "%f,%f,%f,%f%n", &v[0], &v[1], &v[2], &v[3], &used) != 4 ||
        used != static_cast<int>(s.size()))
        return false;
    c = {v[0], v[1], v[2], v[3]};
    return true;
}

// A quote opened on a line is closed on it; \" inside does not close it.
bool QuotesClosed(std::string_view s) {
    // Outside quotes a backslash is an ordinary character. A quote in the middle of a bare word
    // counts as well, so ab"c is refused here although SplitScriptArgs would keep it as one word.
    bool open = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (open && s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            open = !open;
    }
    return !open;
}

// A report line stays readable whatever the script held: long texts are cut, on a letter's boundary.
std::string Shortened(std::string_view s, size_t limit = 200) {
    if (s.size() <= limit) return std::string(s);
    // s[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte (top bits 10)
    // the cut would split a letter, so it moves back: a two-byte letter at 199 and 200 is dropped
    // whole, with cut ending at 199.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80) --cut;
    return std::string(s.substr(0, cut)) + "… (" + std::to_string(s.size() - cut) + " more bytes)";
}

}  // namespace

// The line a "b c" "" gives three arguments: a, then b c, then an empty one. A closing quote ends
// its argument even without a blank after it, so "a"b gives two. A quote inside a bare word is
// kept as a plain character.
std::vector<std::string> SplitScriptArgs(std::string_view text) {
    std::vector<std::string> args;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        std::string arg;
        if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // The backslash is dropped and the next character taken literally, so \n gives the
                // letter n here, while UnquoteScriptText makes a line break of it.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                arg += text[i];
            }
            ++i;
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') arg += text[i++];
        }
        args.push_back(std::move(arg));
    }
    return args;
}

// Text that is not wrapped in quotes comes back trimmed but otherwise untouched, backslashes
// included. That lets type and expect take several words without quotes.
std::string UnquoteScriptText(std::string_view text) {
    text = Trim(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::string(text);
    std::string out;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        // The bound leaves the closing quote out of reach: a backslash right before it is kept as
        // a plain character.
        if (text[i] == '\\' && i + 2 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

ScriptRunner::ScriptRunner(engine::Scene& scene, backend::NullPlatform& platform, std::ostream& out,
                           std::ostream& err)
    : scene_(scene), platform_(platform), driver_(scene), out_(out), err_(err) {}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    // stdio tells a read error from the end of the file; a stream reads a failing file (/proc/self/mem)
    // as an empty script.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string text;
    char chunk[65536];
    size_t n = 0;
    // The size is tested before each read, so the text can pass the limit by at most one chunk,
    // which is enough for the check below to notice. Testing `in` first keeps fread away from a
    // file that did not open.
    while (in && text.size() <= kMaxScriptBytes && (n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0)
        text.append(chunk, n);
    if (!in || std::ferror(in.get())) {
        err_ << file.string() << ": cannot read the script: " << std::strerror(errno) << '\n';
        return 1;
    }
    // A device that never ends (/dev/zero) would take all the memory there is.
    if (text.size() > kMaxScriptBytes) {
        err_ << file.string() << ": the script is larger than 16 MiB\n";
        return 1;
    }
    return Run(text, file.string());
}

// Blank lines and comments count in lineNumber too, so the reported number matches the one an
// editor shows. Commands after a failed one are not run.
int ScriptRunner::Run(std::string_view text, const std::string& fileName) {
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // For a last line without a line break end is npos, which substr takes as "up to the end".
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        if (std::string found = Execute(line); !found.empty()) {
            err_ << fileName << ":" << lineNumber << ": " << Shortened(line) << " — " << Shortened(found)
                 << '\n';
            return 1;
        }
    }
    return 0;
}

// Arguments are split once for the commands with a fixed count, while type, expect and expect-log
// work on the unsplit rest, to keep their spaces and escapes. Quotes are checked first, since the
// splitter itself accepts an unclosed one.
std::string ScriptRunner::Execute(std::string_view line) {
    auto [command, rest] = HeadTail(line);
    if (!QuotesClosed(rest)) return "a quote is not closed";
    auto args = SplitScriptArgs(rest);
    // Gives the complaint about a wrong argument count, or an empty string when it fits. Callers
    // must return on a complaint before they index args: tap alone yields "expected 1 argument,
    // found 0".
    auto want = [&](size_t n) -> std::string {
        if (args.size() == n) return "";
        return "expected " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", found " +
               std::to_string(args.size());
    };
    double seconds = 0;
    if (command == "tap") {
        if (auto e = want(1); !e.empty()) return e;
        return driver_.Tap(args[0]);
    }
    if (command == "drag") {
        if (auto e = want(2); !e.empty()) return e;
        return driver_.Drag(args[0], args[1]);
    }
    if (command == "hold") {
        if (auto e = want(2); !e.empty()) return e;
        if (!ParseNumber(args[1], seconds)) return "not a number of seconds up to 3600: " + Quoted(args[1]);
        return driver_.Hold(args[0], seconds);
    }
    if (command == "type") {
        // Type returns no result that is looked at here, so the missing focus has to be reported
        // before the call.
        if (!scene_.events().focus()) return "no text field has the focus (tap one first)";
        driver_.Type(UnquoteScriptText(rest));
        return "";
    }
    if (command == "key") {
        if (auto e = want(1); !e.empty()) return e;
        std::string name = args[0];
        // tolower is defined only for unsigned char values and EOF, so a byte of a non-ASCII
        // letter is converted first.
        for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (name == "enter")
            driver_.Key(engine::KeyName::Enter);
        else if (name == "backspace")
            driver_.Key(engine::KeyName::Backspace);
        else if (name == "escape")
            driver_.Key(engine::KeyName::Escape);
        else
            return "unknown key " + Quoted(args[0]) + " (enter, backspace or escape)";
        return "";
    }
    if (command == "wait" || command == "advance") {
        if (auto e = want(1); !e.empty()) return e;
        if (!ParseNumber(args[0], seconds)) return "not a number of seconds up to 3600: " + Quoted(args[0]);
        if (command == "wait") return Wait(seconds);
        driver_.Advance(seconds);
        return "";
    }
    if (command == "frames") {
        if (auto e = want(1); !e.empty()) return e;
        // The count is parsed as a double, so 1.5 passes ParseNumber and is caught by floor. The
        // upper bound also makes the cast to int below fit.
        if (!ParseNumber(args[0], seconds, kMaxScriptFrames) || seconds != std::floor(seconds))
            return "not a whole number of frames up to 216000: " + Quoted(args[0]);
        driver_.Frames(static_cast<int>(seconds));
        return "";
    }
    if (command == "expect") return Expect(rest);
    if (command == "expect-log") {
        // Searches for a part of a message in the whole log so far, not just in what the last
        // command caused. An empty text matches any line, so it fails only when nothing was
        // logged.
        std::string text = UnquoteScriptText(rest);
        for (auto& l : platform_.log)
            if (l.message.find(text) != std::string::npos) return "";
        std::string last = platform_.log.empty() ? "nothing was logged"
                                                 : "last log line " + Quoted(platform_.log.back().message);
        return "no log line contains it; " + last;
    }
    if (command == "dump") {
        // Reached with two or more arguments, so want(1) is sure to return a complaint.
        if (args.size() > 1) return want(1);
        std::string error;
        engine::Object* o = args.empty() ? &scene_.root() : driver_.Find(args[0], &error);
        if (!o) return error;
        out_ << engine::DumpTree(*o);
        return "";
    }
    if (command == "screenshot") {
        if (auto e = want(1); !e.empty()) return e;
        std::string error = backend::SaveScreenshot(scene_.root(), scene_.referenceSize(), screenshotWidth,
                                                    screenshotHeight, args[0]);
        // The line goes to the platform's log, where a later expect-log can find it.
        if (error.empty()) platform_.LogInfo("Screenshot saved to " + args[0]);
        return error;
    }
    return "unknown command " + Quoted(command);
}

// Takes the path and the kind off the front in that order; what remains is the value. A value of
// several words therefore needs no quotes, and a missing value is compared as empty text.
std::string ScriptRunner::Expect(std::string_view rest) {
    std::string pathText = TakeArg(rest);
    std::string kind = TakeArg(rest);
    std::string value = UnquoteScriptText(rest);
    if (pathText.empty() || kind.empty()) return "expected: expect PATH text|active|color VALUE";
    std::string error;
    engine::Object* o = driver_.Find(pathText, &error);
    if (!o) return error;
    if (kind == "text") {
        auto* text = o->GetComponent<engine::Text>();
        if (!text) return "it has no text label";
        // The whole label must be equal, unlike expect-log, which looks for a part.
        return text->text == value ? "" : "text is " + Quoted(text->text);
    }
    if (kind == "active") {
        if (value != "true" && value != "false") return "expected true or false, found " + Quoted(value);
        bool active = o->activeInHierarchy();
        if (active == (value == "true")) return "";
        if (active) return "it is active";
        // activeSelf tells the two causes apart: an object that is switched on itself can be
        // inactive only through a parent.
        return o->activeSelf() ? "it is inactive (a parent is hidden)" : "it is inactive";
    }
    if (kind == "color") {
        engine::Color wanted;
        if (!ParseColor(value, wanted))
            return "expected a colour as r,g,b,a from 0 to 1, found " + Quoted(value);
        engine::Color actual;
        // On an object with both a label and an image, the label's colour is the one compared.
        if (auto* text = o->GetComponent<engine::Text>())
            actual = text->color;
        else if (auto* image = o->GetComponent<engine::Image>())
            actual = image->color;
        else
            return "it has neither a text label nor an image";
        // Half a step of an 8-bit channel: colours written with three decimals match the palette's.
        auto near = [](float a, float b) { return std::fabs(a - b) <= 0.5f / 255.0f + 1e-4f; };
        // The tolerance is about 0.0021: 0.502 matches 128/255 (0.50196), while 0.505 is too far
        // off. All four channels must agree, alpha included.
        if (near(actual.r, wanted.r) && near(actual.g, wanted.g) && near(actual.b, wanted.b) &&
            near(actual.a, wanted.a))
            return "";
        return "color is " + engine::FormatColor(actual);
    }
    return "unknown check " + Quoted(kind) + " (text, active or color)";
}

std::string ScriptRunner::Wait(double seconds) {
    // Real time passes frame by frame, so that requests in flight can complete meanwhile.
    using clock = std::chrono::steady_clock;
    // A steady clock is not moved by changes of the system time, which could otherwise stretch or
    // cut the wait.
    auto start = clock::now(), last = start;
    auto total = std::chrono::duration<double>(seconds);
    while (clock::now() - start < total) {
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
        auto now = clock::now();
        // The scene gets the time that really passed, not a fixed 1/60 second, so a sleep that
        // overshoots does not leave it behind. The last frame may end a little after the total,
        // and a wait of 0 advances nothing.
        scene_.Advance(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return "";
}
