#pragma once

#include "engine/ComponentType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Watched.h"

namespace engine {

class Object;
class Scene;
void RunCreate(Object& o);

// What a pointer handler is asked to take; a handler is looked up on the pointed object, then its ancestors.
enum class PointerKind { Down, Up, Tap, Drag, Drop, Scroll };

struct PointerEvent {
    Vec2 position;              // reference-screen coordinates
    Vec2 pressPosition;         // where the press began
    Vec2 delta;                 // movement since the previous event of this press (scroll: wheel amount)
    Object* pressed = nullptr;  // the pointer target the press began on
    Object* dragged = nullptr;  // the object whose handler runs the drag (drops only)
};

// A part of a screen object. Pointer handling lives here so that buttons, sliders, drag sources and
// press areas all share one dispatcher.
class Component : public Trackable {
  public:
    ~Component() override = default;

    Object& object() const { return *object_; }
    Scene* scene() const;

    virtual bool Handles(PointerKind) const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnTap(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnDrop(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

    // Called once, after the design (or the template) has set the component's fields: for an instantiated
    // template right after it is attached, for everything else at the start of the next frame, before any
    // first-run step and whether or not its object is active. Controllers register `instance` here.
    virtual void OnCreate() {}
    bool created() const { return created_; }
    // Called when the component goes away with its object.
    virtual void OnDestroyed() {}

  private:
    friend class Object;
    friend class Scene;
    friend void RunCreate(Object&);
    friend void NotifyComponentChanged(Component&, ChangeKind);
    Object* object_ = nullptr;
    ComponentTypeKey type_ = nullptr;  // its exact class, set when it is added
    bool created_ = false;
};

// A component with the app lifecycle: first run (before the first frame in which its object is active in
// the hierarchy, after layout), a step in every frame while active, pause and quit notifications.
class Behaviour : public Component {
  public:
    virtual void OnFirstRun() {}
    virtual void OnFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    bool enabled = true;
    bool started() const { return started_; }

  private:
    friend class Scene;
    bool started_ = false;
};

}  // namespace engine
