#pragma once

#include <string>
#include <string_view>

#include "engine/EventSystem.h"
#include "engine/Math.h"

namespace engine {

class Object;
class Scene;

// The path of an object from the root: names joined by "/", "name[k]" where k earlier siblings share the
// name.
std::string PathOf(const Object& o);
// One line per object: name, tag, active flag, screen rectangle, and the text and colour of a label.
std::string DumpTree(const Object& o, int maxDepth = -1);
std::string DescribeObject(const Object& o);
std::string FormatColor(Color c);

// Drives a scene the way a person would, through the real event system, one frame at a time. Gestures
// return an empty string on success, else what went wrong (missing, inactive, covered by another target).
class Driver {
  public:
    explicit Driver(Scene& scene, double frameSeconds = 1.0 / 60) : scene_(scene), frame_(frameSeconds) {}

    Object* Find(std::string_view path, std::string* error = nullptr) const;

    std::string Tap(std::string_view path);
    // Press on `from`, move past the drag threshold, then to `to` (looked up once the drag has begun, since
    // drop areas appear only then), and release there.
    std::string Drag(std::string_view from, std::string_view to, int steps = 8);
    std::string Hold(std::string_view path, double seconds);

    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    void Type(std::string_view utf8);
    void Key(KeyName key);

    void Frames(int n);
    // Game time passes in frames of the driver's frame length; the last frame takes the remainder.
    void Advance(double seconds);

    // Where a person would touch the object, or an error when it cannot be touched there.
    std::string TouchPoint(std::string_view path, Vec2& at) const;

  private:
    Scene& scene_;
    double frame_;
};

}  // namespace engine
