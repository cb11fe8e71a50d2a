#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Watched.h"

namespace engine {

class Scene;

// A node of the screen tree. It owns its children and components; everything else refers to it through
// Ref<Object>. Coordinates are reference-screen units with y growing downwards.
class Object : public Trackable {
  public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // --- tree ---
    Object* parent() const { return parent_; }
    const PooledVector<std::unique_ptr<Object>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Object& AddChild(std::unique_ptr<Object> child);  // as the last child
    Object& CreateChild(std::string name);
    // Moves this object to the end of newParent's children. With keepWorldPosition the object stays where it
    // is on screen (lifting a dragged item); otherwise its local position is kept.
    void SetParent(Object& newParent, bool keepWorldPosition = false);
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsAncestorOf(const Object& other) const;  // true for the object itself too
    Object* FindChild(std::string_view name) const;
    // Names joined by "/", relative to this object; "name[2]" is the third child of that name.
    Object* Find(std::string_view path) const;
    // The first object in tree order (this one included) that carries the tag.
    Object* FindWithTag(std::string_view tag);
    Scene* scene() const { return scene_; }

    // --- activity ---
    bool activeSelf() const { return active_; }
    void SetActive(bool active);
    bool activeInHierarchy() const;

    // --- named integers ("row" of a board row) ---
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int fallback = 0) const;
    bool HasInt(const std::string& key) const;

    // --- transform ---
    // Setters of what the screen shows tell the scene when the value changes (and only then), so that a
    // frame that changes nothing is not drawn and only the changed parts are laid out.
    Vec3 localPosition() const { return position_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localRotation() const { return rotation_; }  // degrees about x (tilt), y, z (screen axis)
    void SetLocalRotation(Vec3 r);
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s);
    Vec3 worldPosition() const;
    void SetWorldPosition(Vec3 p);
    float worldRotationZ() const;
    Affine localTransform() const;
    Affine worldTransform() const;
    // The same from a known parent rectangle and size, for traversals that walk down the tree (drawing,
    // hit testing) and so need not climb to the root for every object.
    Vec2 layoutSizeIn(Vec2 parentSize) const;
    Affine localTransformIn(const Rect& parentLocalRect) const;

    // --- rectangle ---
    // Anchors are fractions of the parent's rectangle, (0,0) its top-left corner; the position places the
    // pivot relative to the anchor point. size() is the size setting: the full size for fixed anchors and
    // what is added to the anchored span for stretched ones.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p);
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    // Fill the parent, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    Vec2 layoutSize() const;   // the width and height that the layout gave it
    Rect localRect() const;    // its rectangle around the pivot, in its own coordinates
    Rect worldBounds() const;  // axis-aligned screen rectangle of the transformed rectangle
    bool ContainsScreenPoint(Vec2 p) const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref).type_ = ComponentTypeOf<T>();
        AttachComponent(std::move(component), std::is_base_of_v<Behaviour, T>);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(*c)) return t;
        return nullptr;
    }
    // c as a T, or null: what dynamic_cast answers, found without it for the component's own class.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (c.type_ == ComponentTypeOf<T>()) return static_cast<T*>(&c);
            if constexpr (std::is_final_v<T>) {
                return nullptr;
            } else {
                if (!c.type_) return dynamic_cast<T*>(&c);
                return IsACache<T>::Check(c.type_, c) ? static_cast<T*>(&c) : nullptr;
            }
        } else {
            return dynamic_cast<T*>(&c);  // an interface beside Component
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const PooledVector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components that have the app lifecycle, and the layout group, found once when they were added.
    const PooledVector<Behaviour*>& behaviours() const { return behaviours_; }
    class LayoutGroup* layoutGroup() const {
        return layoutGroup_;
    }
    class Image* image() const {
        return image_;
    }
    class ScrollView* scrollView() const {
        return scrollView_;
    }

    // --- removal ---
    void Destroy();     // at the end of the current frame; it stays in the tree until then
    void DestroyNow();  // at once (the root cannot be removed)
    bool destroyPending() const { return destroyPending_; }

    // --- routines (run on the main thread inside the frame; they end with this object) ---
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Visits this object and its descendants in tree order.
    void Visit(const std::function<void(Object&)>& visitor);

    // Tells the scene that something this object shows changed (a component's setting, say).
    void NoteChange(ChangeKind kind);

  private:
    friend class Scene;
    friend void RunCreate(Object&);
    void AttachComponent(std::unique_ptr<Component> component, bool behaviour);
    void SetScene(Scene* scene);
    void NotifyDestroyed();
    std::unique_ptr<Object> Detach();

    std::string name_;
    std::string tag_ = "Untagged";
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    PooledVector<std::unique_ptr<Object>> children_;
    PooledVector<std::unique_ptr<Component>> components_;
    PooledVector<Behaviour*> behaviours_;
    class LayoutGroup* layoutGroup_ = nullptr;
    class Image* image_ = nullptr;
    class ScrollView* scrollView_ = nullptr;
    std::vector<std::pair<std::string, int>> ints_;
    bool active_ = true;
    bool destroyPending_ = false;
    bool layoutQueued_ = false;  // in the scene's list of objects to lay out
    Vec3 position_{};
    Vec3 rotation_{};
    Vec3 scale_{1, 1, 1};
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 size_{100, 100};
};

// A template builds a fresh subtree each time it is used.
using Template = std::function<std::unique_ptr<Object>()>;

// Runs the creation step of every component in o's subtree that has not had it.
void RunCreate(Object& o);

// Builds the template as the last child of parent and runs its components' creation steps at once. A
// creation step that wants its own object gone uses Destroy() (end of frame), so the result stays valid.
Object& Instantiate(const Template& tmpl, Object& parent);
// The same, placed at a screen position with a local rotation.
Object& Instantiate(const Template& tmpl, Object& parent, Vec3 worldPosition, Vec3 rotation);

}  // namespace engine
