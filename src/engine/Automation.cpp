/*
 * Drives a scene the way a user would and describes its object tree as text. Driver finds objects
 * by path, checks through TouchPoint that a touch would reach them, then feeds pointer, text and
 * key events to the scene and advances it by frames. Tap, Hold and Drag return an empty string on
 * success and a message otherwise.
 */
#include "engine/Automation.h"

#include <cstdio>
#include <sstream>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextInput.h"

namespace engine {
namespace {
// A path in quotes followed by what is wrong with it. Built by appending: g++ 12 warns falsely about
// "literal" + std::string.
std::string Quoted(std::string_view path, std::string_view what) {
    std::string out = "\"";
    out.append(path).append("\"").append(what);
    return out;
}
}  // namespace

// The root gives an empty path, so its children start with their bare names. Of several siblings
// with one name the first has no index and the third gets [2].
std::string PathOf(const Object& o) {
    if (!o.parent()) return "";
    std::string name = o.name();
    size_t same = 0;
    for (auto& s : o.parent()->children()) {
        if (s.get() == &o) break;
        if (s->name() == o.name()) ++same;
    }
    if (same) name.append("[").append(std::to_string(same)).append("]");
    std::string up = PathOf(*o.parent());
    return up.empty() ? name : up + "/" + name;
}

std::string FormatColor(Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
    return buf;
}

std::string DescribeObject(const Object& o) {
    std::ostringstream out;
    Rect r = o.worldBounds();
    char rect[96];
    std::snprintf(rect, sizeof rect, "%.1f,%.1f,%.1f,%.1f", r.x, r.y, r.w, r.h);
    out << o.name();
    if (o.tag() != "Untagged") out << " [" << o.tag() << "]";
    out << " active=" << (o.activeSelf() ? 1 : 0) << " rect=(" << rect << ")";
    if (auto* t = o.GetComponent<Text>())
        out << " text=\"" << t->text << "\" color=(" << FormatColor(t->color) << ")";
    else if (auto* img = o.GetComponent<Image>())
        out << " color=(" << FormatColor(img->color) << ")";
    return out.str();
}

namespace {
void Dump(const Object& o, int depth, int maxDepth, std::ostringstream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << DescribeObject(o) << '\n';
    // A negative maxDepth sets no limit; 0 prints the object alone.
    if (maxDepth >= 0 && depth >= maxDepth) return;
    for (auto& c : o.children()) Dump(*c, depth + 1, maxDepth, out);
}
}  // namespace

std::string DumpTree(const Object& o, int maxDepth) {
    std::ostringstream out;
    Dump(o, 0, maxDepth, out);
    return out.str();
}

Object* Driver::Find(std::string_view path, std::string* error) const {
    Object* o = scene_.root().Find(path);
    if (!o && error) *error = "no object at " + Quoted(path, "");
    return o;
}

std::string Driver::TouchPoint(std::string_view path, Vec2& at) const {
    std::string error;
    Object* o = Find(path, &error);
    if (!o) return error;
    if (!o->activeInHierarchy()) return Quoted(path, " is not active");
    at = o->worldBounds().Center();
    Object* hit = scene_.events().HitTest(at);
    if (!hit) return Quoted(path, " does not catch the pointer");
    // A hit inside the object counts, so a caption that takes the touch does not make its button
    // covered.
    if (!o->IsAncestorOf(*hit)) return Quoted(path, " is covered by ") + Quoted(PathOf(*hit), "");
    return "";
}

void Driver::Frames(int n) {
    for (int i = 0; i < n; ++i) scene_.Advance(frame_);
}

void Driver::Advance(double seconds) {
    // Steps are never longer than frame_: with a frame of 0.1, 0.25 seconds run as 0.1, 0.1 and
    // 0.05. The 1e-9 drops what rounding leaves over.
    while (seconds > 1e-9) {
        double step = seconds < frame_ ? seconds : frame_;
        scene_.Advance(step);
        seconds -= step;
    }
}

void Driver::PointerDown(Vec2 p) {
    // Each input is followed by one frame, so the scene has moved on before the next event
    // arrives.
    scene_.events().PointerDown(p);
    Frames(1);
}
void Driver::PointerMove(Vec2 p) {
    scene_.events().PointerMove(p);
    Frames(1);
}
void Driver::PointerUp(Vec2 p) {
    scene_.events().PointerUp(p);
    Frames(1);
}
void Driver::Type(std::string_view utf8) {
    scene_.events().TextTyped(std::string(utf8));
    Frames(1);
}
void Driver::Key(KeyName key) {
    scene_.events().Key(key);
    Frames(1);
}

std::string Driver::Tap(std::string_view path) {
    Vec2 at;
    if (auto error = TouchPoint(path, at); !error.empty()) return error;
    PointerDown(at);
    PointerUp(at);
    return "";
}

std::string Driver::Hold(std::string_view path, double seconds) {
    Vec2 at;
    if (auto error = TouchPoint(path, at); !error.empty()) return error;
    PointerDown(at);
    // The press has already run one frame, so the hold lasts that much longer than `seconds`.
    Advance(seconds);
    PointerUp(at);
    return "";
}

std::string Driver::Drag(std::string_view from, std::string_view to, int steps) {
    Vec2 start;
    if (auto error = TouchPoint(from, start); !error.empty()) return error;
    // A finger sets off towards where it is going: the drag begins in the target's direction when the target
    // can be found already (it may show only once the drag has begun), else sideways.
    Vec2 heading{1, 0};
    if (Object* target = Find(to, nullptr)) {
        Vec2 d = target->worldBounds().Center() - start;
        // A target offset of (30, 40) has length 50 and gives heading (0.6, 0.8); with both
        // centres on one point the sideways heading stays and nothing is divided by zero.
        if (float length = d.Length(); length > 0) heading = {d.x / length, d.y / length};
    }
    const float reach = EventSystem::kDragThreshold + 1;
    PointerDown(start);
    Vec2 past{start.x + heading.x * reach, start.y + heading.y * reach};
    PointerMove(past);
    if (!scene_.events().dragging()) {
        // Every way out after the press releases the pointer, or the next action would start with
        // it still down.
        PointerUp(past);
        return Quoted(from, " did not start a drag");
    }
    Vec2 end;
    // The target is looked up again now, as it may have appeared or moved once the drag began.
    if (auto error = TouchPoint(to, end); !error.empty()) {
        PointerUp(past);
        return error;
    }
    // At least one move is made, so the pointer reaches the target before it is released; with 4
    // steps it stops at 0.25, 0.5, 0.75 and 1 of the way.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove({past.x + (end.x - past.x) * t, past.y + (end.y - past.y) * t});
    }
    PointerUp(end);
    return "";
}

}  // namespace engine
