/*
 * Plays random gestures on the whole app and turns a failing run into a short script. RunMonkey
 * asks Player for one script line per step, hands it to the script runner unless it is a drag,
 * which Player has already performed, and then checks the invariants. ReplayLines runs such lines
 * on a fresh app, and ShrinkLines replays ever shorter candidates to see which lines the failure
 * needs. The seed feeds both the app and the player's generator, so the number and order of random
 * draws are part of a run: adding one changes every gesture after it.
 */
#include "reliability/monkey/Monkey.h"

#include <random>

#include "engine/Automation.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/TextInput.h"
#include "reliability/monkey/Invariants.h"
#include "reliability/support/FullApp.h"
#include "support/TestApp.h"

namespace {

using engine::Object;

// Walks depth first, a parent before its children. An inactive child is skipped with its whole
// subtree, and the starting object itself is not considered.
void CollectTargets(Object& o, std::vector<Object*>& out) {
    for (auto& child : o.children()) {
        Object& c = *child;
        if (!c.activeSelf()) continue;
        if (c.image() && c.image()->pointerTarget) out.push_back(&c);
        CollectTargets(c, out);
    }
}

// The object is the topmost target at its centre (or a child of it is): a person could touch it there.
bool Reachable(engine::Scene& scene, Object& o) {
    // Only the centre is probed, so an object covered there counts as out of reach even when its
    // edges show.
    Object* hit = scene.events().HitTest(o.worldBounds().Center());
    return hit && o.IsAncestorOf(*hit);
}

// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b" with its outer quotes.
// UTF-8 text passes through intact, as neither character occurs inside a multi-byte sequence.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// "Pages/Vesk/BtnEfekty" gives "Vesk" and "MenuBar/BtnVesk" gives "MenuBar"; a path with no
// further slash gives all that is left of it.
std::string PageOf(const std::string& path) {
    if (path.rfind("Pages/", 0) != 0) return path.substr(0, path.find('/'));
    std::string rest = path.substr(6);
    return rest.substr(0, rest.find('/'));
}

// The run executes this rounded text too, so a replay waits exactly as long as the run did.
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

// Keeps a reference to the run for its page counts, so the MonkeyRun must outlive it.
class Player {
  public:
    Player(std::uint32_t seed, MonkeyRun& run) : random_(seed), run_(run) {}

    // One gesture on `app`, returned as its script line (empty when nothing could be done).
    std::string Step(FullApp& app) {
        engine::Scene& scene = *app.scene;
        // One roll decides the gesture. Without focus, 0 to 12 is a key, 13 to 24 a wait, 25 to 27
        // frames, and the rest touches an object. With focus, 0 to 39 types, 40 to 49 confirms,
        // and only 50 and up reaches the pointer gestures, past the range for drags.
        int roll = Pick(100);
        // A focused field is mostly typed into, as a person would, and then confirmed or left.
        if (scene.events().focus() && roll < 50) return roll < 40 ? TypeLine() : "key enter";
        if (roll < 13) return "key " + std::string(kKeys[Pick(3)]);
        if (roll < 25) return "advance " + Seconds(Duration());
        if (roll < 28) return "frames " + std::to_string(1 + Pick(30));
        std::vector<Object*> targets;
        CollectTargets(scene.root(), targets);
        // Mostly the page in view: the menu bar alone has more targets than most pages show.
        Object* o = PickReachable(scene, targets, roll < 33 ? "MenuBar" : Pick(5) ? "Pages/" : "");
        // Nothing can be touched now, so the step lets a little time pass.
        if (!o) return "advance 0.100";
        std::string path = engine::PathOf(*o);
        ++run_.pages[PageOf(path)];
        if (roll < 48) return DragFrom(app, *o, path);
        if (roll < 58) {
            // Text fields are few among the targets; tap one often enough that typing gets its share.
            std::vector<Object*> fields;
            // PickReachable has narrowed the list by now: after a hit under a prefix, only objects
            // under that prefix remain, less those it found out of reach.
            for (Object* t : targets)
                if (t->GetComponent<engine::TextInput>()) fields.push_back(t);
            if (Object* field = PickReachable(scene, fields, "")) {
                std::string fieldPath = engine::PathOf(*field);
                ++run_.pages[PageOf(fieldPath)];
                return "tap " + Quote(fieldPath);
            }
        }
        // Rolls 48 to 52 get here only when no text field could be tapped. A hold lasts from 0.10
        // to 3.09 seconds.
        if (roll < 53) return "hold " + Quote(path) + " " + Seconds(0.1 + Pick(300) / 100.0);
        return "tap " + Quote(path);
    }

  private:
    // Step draws an index with Pick(3), which has to match the number of keys here.
    static constexpr const char* kKeys[] = {"enter", "backspace", "escape"};

    // Gives 0 to n - 1, and n must be above zero. The standard fixes the output of mt19937 but not
    // that of its distributions, so the plain remainder keeps a seed's picks the same with any
    // library.
    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // Of 1000 draws, about 5 wait 30 to 89 seconds, 95 wait 1 to 9.99 seconds, and the other 900
    // wait 0.02 to 1.51 seconds.
    double Duration() {
        int r = Pick(1000);
        if (r < 5) return 30 + Pick(60);  // past a countdown
        if (r < 100) return 1 + Pick(900) / 100.0;
        return 0.02 + Pick(150) / 100.0;
    }

    std::string TypeLine() {
        static const char* kTexts[] = {"Hráč",
                                       "Ondřej Žák",
                                       "a",
                                       " ",
                                       "12",
                                       "-3",
                                       "\"",
                                       "\\",
                                       "🂡 ♠",
                                       "0",
                                       "",
                                       "x y z",
                                       "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ"};
        std::string text = kTexts[Pick(static_cast<int>(std::size(kTexts)))];
        // About one text in 40 is replaced by a run of 300 to 2299 letters, far longer than the
        // listed ones.
        if (Pick(40) == 0) text = std::string(300 + Pick(2000), 'W');
        return "type " + Quote(text);
    }

    // Changes the caller's list: objects found out of reach are taken out, and a hit under a
    // prefix leaves only that prefix's objects in it.
    Object* PickReachable(engine::Scene& scene, std::vector<Object*>& targets, const std::string& prefix) {
        if (!prefix.empty()) {
            std::vector<Object*> some;
            for (Object* o : targets)
                if (engine::PathOf(*o).rfind(prefix, 0) == 0) some.push_back(o);
            std::vector<Object*> all = targets;
            targets.swap(some);
            if (Object* o = PickReachable(scene, targets, "")) return o;
            // Nothing under the prefix could be reached, so the full list comes back and gets its
            // own round of tries below.
            targets.swap(all);
        }
        // Draws without repeats: a rejected object is overwritten by the last one and the list
        // shrinks. With more than 24 candidates, null can therefore come back although one of them
        // was reachable.
        for (int tries = 0; tries < 24 && !targets.empty(); ++tries) {
            size_t k = static_cast<size_t>(Pick(static_cast<int>(targets.size())));
            if (Reachable(scene, *targets[k])) return targets[k];
            targets[k] = targets.back();
            targets.pop_back();
        }
        return nullptr;
    }

    // A drag from an object that starts one, to a target chosen once the drag has begun, as the script's
    // drag looks its target up then: replaying the line makes the same events.
    std::string DragFrom(FullApp& app, Object& from, const std::string& path) {
        engine::Scene& scene = *app.scene;
        Object* hit = scene.events().HitTest(from.worldBounds().Center());
        // Nothing has been pressed yet, so a tap line can be returned for RunMonkey to execute as
        // usual.
        if (!engine::EventSystem::FindHandler(hit, engine::PointerKind::Drag)) return "tap " + Quote(path);
        engine::Driver& d = *app.driver;
        engine::Vec2 start = from.worldBounds().Center();
        d.PointerDown(start);
        // One unit beyond the threshold, so that this single move is enough to start a drag.
        engine::Vec2 past{start.x + engine::EventSystem::kDragThreshold + 1, start.y};
        d.PointerMove(past);
        if (!scene.events().dragging()) {
            // The press must be released on every way out, or the next gesture would begin with
            // the pointer still down.
            d.PointerUp(past);
            return "drag " + Quote(path) + " " + Quote(path) + "  # did not start";
        }
        std::vector<Object*> targets;
        CollectTargets(scene.root(), targets);
        // Drop areas first: they are what a drag is for.
        std::vector<Object*> areas;
        for (Object* o : targets)
            if (o->name() == "DropArea" || o->name() == "MoveArea") areas.push_back(o);
        // Three times in four a drop area is tried first; otherwise, or when none is reachable,
        // any target will do.
        Object* to = Pick(4) != 0 ? PickReachable(scene, areas, "") : nullptr;
        if (!to) to = PickReachable(scene, targets, "");
        if (!to) {
            d.PointerUp(past);
            return "drag " + Quote(path) + " " + Quote(path) + "  # no target";
        }
        std::string toPath = engine::PathOf(*to);
        engine::Vec2 end = to->worldBounds().Center();
        // Eight equal steps: from x 100 to 180 the pointer visits 110, 120 and so on, and the last
        // step lands exactly on the end.
        for (int i = 1; i <= 8; ++i) {
            float t = static_cast<float>(i) / 8.0f;
            d.PointerMove({past.x + (end.x - past.x) * t, past.y + (end.y - past.y) * t});
        }
        d.PointerUp(end);
        return "drag " + Quote(path) + " " + Quote(toPath);
    }

    std::mt19937 random_;
    MonkeyRun& run_;
};

std::string CommandOf(const std::string& line) {
    return line.substr(0, line.find(' '));
}

}  // namespace

MonkeyRun RunMonkey(std::uint32_t seed, long events) {
    MonkeyRun run;
    // Declared before the app, so that the app is destroyed first and shuts down while its data
    // folder's owner is still alive.
    TempDir dir;
    FullApp app(ClosedServicesConfig(dir.path()), seed);
    Player player(seed, run);
    // A failure here comes before any gesture, so the run has a failure and no lines.
    if (std::string e = CheckInvariants(*app.scene); !e.empty()) {
        run.failure = e;
        return run;
    }
    for (long k = 0; k < events; ++k) {
        std::string line = player.Step(app);
        // Stored before it is executed, so the last line of a failed run is the gesture that broke
        // the check.
        run.lines.push_back(line);
        ++run.gestures[CommandOf(line)];
        // Drags were made by the player itself; everything else goes through the script runner.
        if (CommandOf(line) != "drag") app.runner->Execute(line);
        // Emptied at each step, so that the log does not pile up over thousands of gestures.
        app.platform.log.clear();
        if (std::string e = CheckInvariants(*app.scene); !e.empty()) {
            run.failure = e;
            return run;
        }
    }
    return run;
}

// Sets failedAfter to the number of lines executed before the failure: 0 for a fresh app that
// already fails, 3 when the third line broke it. It is left untouched when every check holds.
std::string ReplayLines(std::uint32_t seed, const std::vector<std::string>& lines, size_t* failedAfter) {
    TempDir dir;
    FullApp app(ClosedServicesConfig(dir.path()), seed);
    if (std::string e = CheckInvariants(*app.scene); !e.empty()) {
        if (failedAfter) *failedAfter = 0;
        return e;
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        // Cuts off the note that DragFrom may append. Drags go through the runner here, as no
        // Player is at work.
        app.runner->Execute(line.substr(0, line.find("  #")));
        app.platform.log.clear();
        if (std::string e = CheckInvariants(*app.scene); !e.empty()) {
            if (failedAfter) *failedAfter = k + 1;
            return e;
        }
    }
    return "";
}

std::vector<std::string> ShrinkLines(std::uint32_t seed, std::vector<std::string> lines,
                                     const std::string& kind) {
    auto fails = [&](const std::vector<std::string>& candidate, size_t& end) {
        std::string e = ReplayLines(seed, candidate, &end);
        return !e.empty() && FailureKind(e) == kind;
    };
    // Only a failing replay updates this, so it may be read only after fails() has returned true.
    size_t end = lines.size();
    // A script that does not fail in the wanted way cannot guide the search, so it goes back
    // unchanged.
    if (!fails(lines, end)) return lines;
    // The failure came after this many lines, so the later ones play no part in it.
    lines.resize(end);
    // Remove chunks, halving their size, while the shorter script still fails the same check.
    for (size_t chunk = lines.size() / 2; chunk >= 1; chunk /= 2) {
        // After a removal, start stays where it is, because the next chunk has moved into that
        // place. Ten lines with nothing removable are tried in chunks of 5, 2 and 1.
        for (size_t start = 0; start < lines.size();) {
            std::vector<std::string> candidate(lines.begin(), lines.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(),
                             lines.begin() + static_cast<long>(std::min(start + chunk, lines.size())),
                             lines.end());
            if (fails(candidate, end)) {
                // The candidate may fail sooner than before, and whatever follows that point goes
                // as well.
                candidate.resize(end);
                lines = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
    return lines;
}
