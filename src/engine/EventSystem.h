#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Object;
class Scene;
class TextInput;

enum class KeyName { Enter, Backspace, Escape };

// One pointer's press state machine, shared by every control: down, up, tap (only without a drag), drag
// begin after a small movement, drag moves, the drop on the topmost target under the pointer (before the
// drag's end), drag end. Events are queued and dispatched at the start of the frame's step.
class EventSystem {
  public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    static constexpr float kDragThreshold = 12;  // reference units

    void PointerDown(Vec2 p) { queue_.push_back({Kind::Down, p}); }
    void PointerMove(Vec2 p) { queue_.push_back({Kind::Move, p}); }
    void PointerUp(Vec2 p) { queue_.push_back({Kind::Up, p}); }
    void Wheel(Vec2 p, Vec2 delta) { queue_.push_back({Kind::Wheel, p, delta}); }
    void TextTyped(std::string utf8) { queue_.push_back({Kind::Text, {}, {}, std::move(utf8)}); }
    void Key(KeyName key) { queue_.push_back({Kind::Key, {}, {}, {}, key}); }
    bool HasQueued() const { return !queue_.empty(); }
    void Dispatch();

    // The topmost active pointer target under p, respecting scroll masks.
    Object* HitTest(Vec2 p) const;
    // The first component on o or its ancestors that takes this kind of notification.
    static Component* FindHandler(Object* o, PointerKind kind);

    bool pressed() const { return pressed_; }
    bool dragging() const { return dragging_; }
    TextInput* focus() const;
    void SetFocus(TextInput* input);

  private:
    enum class Kind { Down, Move, Up, Wheel, Text, Key };
    struct Queued {
        Kind kind;
        Vec2 p;
        Vec2 delta{};
        std::string text{};
        KeyName key = KeyName::Enter;
    };
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);

    Scene& scene_;
    std::vector<Queued> queue_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPos_{}, lastPos_{};
    Ref<Object> pressTarget_;
    Ref<Component> dragHandler_;
    Ref<TextInput> focus_;
};

}  // namespace engine
