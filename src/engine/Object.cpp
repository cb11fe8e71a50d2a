/*
 * Keeps the tree of objects: ownership, lookup, layout geometry, components and removal. Changes
 * pass from a setter through NoteChange to the scene, while tree edits go through AddChild and
 * Detach, which keep parent_, scene_ and the child list in step. Geometry is computed on demand
 * from anchors, pivot, size and the parent's rectangle, with nothing cached here. Callbacks may
 * alter the tree while it is walked, so Visit and RunCreate hold weak references. An object
 * without a scene can still be built and measured; it just reports nothing and runs no routines.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace engine {

Scene* Component::scene() const {
    return object_ ? object_->scene() : nullptr;
}

void NotifyComponentChanged(Component& owner, ChangeKind kind) {
    if (owner.object_) owner.object_->NoteChange(kind);
}

void Object::NoteChange(ChangeKind kind) {
    if (scene_) scene_->NoteChange(*this, kind);
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children go first, one at a time, so that none sees a half-cleared list.
    while (!children_.empty()) {
        // Taken out of the list before it dies, so code run by its destructor finds a list of
        // living children only.
        auto last = std::move(children_.back());
        children_.pop_back();
        last.reset();
    }
    // Every component hears of the end before the first one is freed, so during OnDestroyed its
    // neighbours still exist.
    for (auto& c : components_) c->OnDestroyed();
    if (scene_) scene_->routines().StopAll(this);
    components_.clear();
}

// The early return relies on a subtree sharing one scene. It also lets routines survive a move
// within the same scene, since Detach leaves scene_ set.
void Object::SetScene(Scene* scene) {
    if (scene_ == scene) return;
    if (scene_) scene_->routines().StopAll(this);
    scene_ = scene;
    for (auto& c : children_) c->SetScene(scene);
}

// The child knows its parent and scene before it is listed, and the scene is told last, when the
// tree is complete. The returned reference stays good when the list grows, because the list holds
// pointers.
Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& ref = *child;
    child->parent_ = this;
    child->SetScene(scene_);
    if (children_.empty()) children_.reserve(4);
    children_.push_back(std::move(child));
    if (scene_) scene_->NoteAdded(ref, true);
    return ref;
}

Object& Object::CreateChild(std::string name) {
    return AddChild(std::make_unique<Object>(std::move(name)));
}

std::unique_ptr<Object> Object::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    // From the end, so that clearing a parent's children from the last one costs nothing per child.
    auto rit = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& c) { return c.get() == this; });
    // A reverse iterator's base() lies one past its element, hence the extra step to reach the
    // element itself.
    auto it = std::next(rit).base();
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    if (scene_ && active_) scene_->NoteRemoved(*parent_);  // what it showed goes from the screen
    parent_ = nullptr;
    return self;
}

// World values are read before detaching because they depend on the old ancestors. To keep a world
// angle of 90 under a parent at 30, the local z becomes 60. Scale is not adjusted, so a parent of
// another scale changes the size on screen. The root has no parent to leave and stays put.
void Object::SetParent(Object& newParent, bool keepWorldPosition) {
    if (IsAncestorOf(newParent)) return;  // would cut itself off the tree
    Vec3 world = worldPosition();
    float worldRot = worldRotationZ();
    Vec3 localRot = rotation_;
    auto self = Detach();
    if (!self) return;
    newParent.AddChild(std::move(self));
    if (keepWorldPosition) {
        float parentRot = newParent.worldRotationZ();
        rotation_ = {localRot.x, localRot.y, worldRot - parentRot};
        SetWorldPosition(world);
    }
}

size_t Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return i;
    return 0;
}

// The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B, C,
// A, D. Too large an index means last.
void Object::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    size_t from = siblingIndex();
    index = std::min(index, s.size() - 1);
    if (index == from) return;
    auto self = std::move(s[from]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (scene_) scene_->NoteReordered(*this);
}

bool Object::IsAncestorOf(const Object& other) const {
    for (const Object* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

Object* Object::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Walks one segment at a time. "row[1]/cell" skips the first "row", enters the second and looks
// for "cell" there. Empty segments are ignored, so an empty path gives this object. Inactive
// objects are found too.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty()) continue;
        size_t nth = 0;
        if (seg.back() == ']') {
            size_t open = seg.rfind('[');
            if (open == std::string_view::npos) return nullptr;
            // atoi stops at the closing bracket; text that is no number counts as 0, the first
            // match.
            nth = static_cast<size_t>(std::atoi(std::string(seg.substr(open + 1)).c_str()));
            seg = seg.substr(0, open);
        }
        const Object* next = nullptr;
        for (auto& c : cur->children_) {
            if (c->name_ != seg) continue;
            if (nth == 0) {
                next = c.get();
                break;
            }
            --nth;
        }
        cur = next;
    }
    return const_cast<Object*>(cur);
}

// An inactive object hides its whole subtree from the search.
Object* Object::FindWithTag(std::string_view tag) {
    if (!active_) return nullptr;
    if (tag_ == tag) return this;
    for (auto& c : children_)
        if (auto* f = c->FindWithTag(tag)) return f;
    return nullptr;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (!scene_) return;
    if (active)
        scene_->NoteAdded(*this, true);  // may bring creation and first-run steps due
    else
        scene_->NoteHidden(*this);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::SetInt(const std::string& key, int value) {
    for (auto& [k, v] : ints_)
        if (k == key) {
            v = value;
            return;
        }
    ints_.emplace_back(key, value);
}

int Object::GetInt(const std::string& key, int fallback) const {
    for (auto& [k, v] : ints_)
        if (k == key) return v;
    return fallback;
}

bool Object::HasInt(const std::string& key) const {
    return std::any_of(ints_.begin(), ints_.end(), [&](auto& kv) { return kv.first == key; });
}

void Object::SetLocalPosition(Vec3 p) {
    if (p == position_) return;
    position_ = p;
    // A child of a layout group goes back where the layout puts it, as in a full layout pass.
    NoteChange(parent_ && parent_->layoutGroup_ ? ChangeKind::Layout : ChangeKind::Draw);
}

void Object::SetLocalRotation(Vec3 r) {
    if (r == rotation_) return;
    rotation_ = r;
    NoteChange(ChangeKind::Draw);
}

void Object::SetLocalScale(Vec3 s) {
    if (s == scale_) return;
    scale_ = s;
    NoteChange(ChangeKind::Draw);
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min, anchorMax_ = max;
    NoteChange(ChangeKind::Layout);
}

void Object::SetPivot(Vec2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    NoteChange(ChangeKind::Layout);
}

void Object::SetSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    NoteChange(ChangeKind::Layout);
}

// Example: margins of 10 left and 30 right in a parent 200 wide give size -40, so the width is
// 160. Position -10 moves the centre from 100 to 90, and the object spans 10 to 170.
void Object::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    SetSize({-(left + right), -(top + bottom)});
    SetLocalPosition({(left - right) / 2, (top - bottom) / 2, position_.z});
}

// With equal anchors the span is zero and size_ alone counts.
Vec2 Object::layoutSizeIn(Vec2 ps) const {
    return {(anchorMax_.x - anchorMin_.x) * ps.x + size_.x, (anchorMax_.y - anchorMin_.y) * ps.y + size_.y};
}

Vec2 Object::layoutSize() const {
    if (!parent_) return size_;
    return layoutSizeIn(parent_->layoutSize());
}

// The pivot is the origin: a width of 160 with pivot 0.5 starts at -80.
Rect Object::localRect() const {
    Vec2 s = layoutSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The anchor point lies between the two anchors at the pivot's fraction, so for a full stretch
// with pivot 0.5 it is the parent's centre. The result scales first, then rotates, then moves,
// which keeps the pivot fixed under scale and rotation.
Affine Object::localTransformIn(const Rect& pr) const {
    Vec2 anchor{pr.x + (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x) * pr.w,
                pr.y + (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y) * pr.h};
    auto cosd = [](float deg) { return static_cast<float>(std::cos(deg * std::numbers::pi / 180.0)); };
    // A tilt about the horizontal axis shows as a vertical squash, one about the vertical axis as a sideways
    // one.
    Vec2 scale{scale_.x * (rotation_.y == 0 ? 1 : cosd(rotation_.y)),
               scale_.y * (rotation_.x == 0 ? 1 : cosd(rotation_.x))};
    Affine m = Affine::Translate(anchor + position_.xy());
    if (rotation_.z != 0) m = m * Affine::RotateDegrees(rotation_.z);
    return m * Affine::Scale(scale);
}

Affine Object::localTransform() const {
    if (!parent_) return localTransformIn(Rect{});
    return localTransformIn(parent_->localRect());
}

// Ancestors multiply from the left, so the object's own map acts first. Each step also climbs to
// the root for the parent's size, which makes this costly in deep trees.
Affine Object::worldTransform() const {
    Affine m = localTransform();
    for (const Object* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

// The local origin is the pivot, so this is where the pivot lands. z is the local value, not a sum
// over ancestors.
Vec3 Object::worldPosition() const {
    Vec2 p = worldTransform().Apply({0, 0});
    return {p.x, p.y, position_.z};
}

// Brings the target into the parent's coordinates; if the parent is squashed flat there is no way
// back and the target is used as it is.
void Object::SetWorldPosition(Vec3 p) {
    Vec2 target = p.xy();
    if (parent_) {
        auto inv = parent_->worldTransform().Inverse();
        if (inv) target = inv->Apply(target);
    }
    // Remove the anchor offset: local position is relative to the anchor point.
    Vec3 saved = position_;
    // With a zero position the transform yields the anchor point alone. The old value is restored
    // before the setter runs, because the setter compares against it to decide whether anything
    // changed.
    position_ = {0, 0, 0};
    Vec2 anchor = localTransform().Apply({0, 0});
    position_ = saved;
    SetLocalPosition({target.x - anchor.x, target.y - anchor.y, p.z});
}

float Object::worldRotationZ() const {
    float r = 0;
    for (const Object* o = this; o; o = o->parent_) r += o->rotation_.z;
    return r;
}

Rect Object::worldBounds() const {
    Rect r = localRect();
    Affine m = worldTransform();
    // Rotation can make any corner the outermost, so all four are needed: a square of 100 turned
    // by 45 degrees is about 141 wide.
    Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                   m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& q : pts)
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Object::ContainsScreenPoint(Vec2 p) const {
    auto inv = worldTransform().Inverse();
    if (!inv) return false;
    return localRect().Contains(inv->Apply(p));
}

// The classes whose first component an object keeps at hand are final, so their own class is all there is
// to compare.
static_assert(std::is_final_v<LayoutGroup> && std::is_final_v<Image> && std::is_final_v<ScrollView>);

// type_ must already be set, as AddComponent does, and behaviour must be true only for a
// Behaviour, since the cast is unchecked. The shortcut pointers own nothing and keep the first
// component of their class, matching GetComponent.
void Object::AttachComponent(std::unique_ptr<Component> component, bool behaviour) {
    Component* c = component.get();
    c->object_ = this;
    if (behaviour) behaviours_.push_back(static_cast<Behaviour*>(c));
    if (c->type_ == ComponentTypeOf<LayoutGroup>() && !layoutGroup_)
        layoutGroup_ = static_cast<LayoutGroup*>(c);
    if (c->type_ == ComponentTypeOf<Image>() && !image_) image_ = static_cast<Image*>(c);
    if (c->type_ == ComponentTypeOf<ScrollView>() && !scrollView_) scrollView_ = static_cast<ScrollView*>(c);
    // Most objects carry a few components: room for them at once instead of growing one by one.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    if (scene_) scene_->NoteAdded(*this, false);
}

void Object::Destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    if (scene_) scene_->ScheduleDestroy(*this);
}

// This object is gone after the reset, so nothing may touch its members afterwards. For the root,
// Detach returns null and nothing happens.
void Object::DestroyNow() {
    auto self = Detach();
    self.reset();
}

RoutineId Object::StartRoutine(Routine routine) {
    if (!scene_) return 0;  // a routine needs the frame clock of a running scene
    return scene_->routines().Start(this, std::move(routine));
}

void Object::StopRoutine(RoutineId id) {
    if (scene_) scene_->routines().Stop(id);
}

void Object::StopAllRoutines() {
    if (scene_) scene_->routines().StopAll(this);
}

// Children are listed after the visitor ran on this object, so those it added are visited too.
// Ones added later, during the children's visits, are not.
void Object::Visit(const std::function<void(Object&)>& visitor) {
    Ref<Object> self(this);
    visitor(*this);
    if (!self) return;  // the visitor removed it
    PooledVector<Ref<Object>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (Object* child = k.get()) child->Visit(visitor);
}

// A creation step may change the tree, even remove this object: walk by weak references.
void RunCreate(Object& o) {
    Ref<Object> self(o);
    // Indexed, with the size read anew each time, because OnCreate may add components and move the
    // list. self is tested first, as o may no longer exist.
    for (size_t i = 0; self && i < o.components().size(); ++i) {
        Component& c = *o.components()[i];
        if (c.created_) continue;
        // Marked before the call, so a nested RunCreate from within OnCreate does not run the step
        // twice.
        c.created_ = true;
        c.OnCreate();
    }
    if (!self) return;
    PooledVector<Ref<Object>> kids;
    kids.reserve(o.childCount());
    for (auto& ch : o.children()) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (Object* child = k.get()) RunCreate(*child);
}

// Added to the parent first, so creation steps can already reach the parent and scene.
Object& Instantiate(const Template& tmpl, Object& parent) {
    Object& o = parent.AddChild(tmpl());
    RunCreate(o);
    return o;
}

// Placement follows creation and overrides any position or rotation set there.
Object& Instantiate(const Template& tmpl, Object& parent, Vec3 worldPosition, Vec3 rotation) {
    Object& o = parent.AddChild(tmpl());
    RunCreate(o);
    o.SetLocalRotation(rotation);
    o.SetWorldPosition(worldPosition);
    return o;
}

}  // namespace engine
