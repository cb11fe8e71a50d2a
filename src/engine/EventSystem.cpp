/*
 * Turns queued input into calls on components and text fields. Dispatch replays the queue in
 * order; a press finds its target by hit test, and each notification then goes to the nearest
 * handler at or above that target. Press, drag handler and focus are held as Refs and read again
 * after each handler that could have removed them, since handlers may change the tree in the
 * middle of an event.
 */
#include "engine/EventSystem.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TextInput.h"

namespace engine {
namespace {

// Walks down with each parent's transform and rectangle, so no object climbs to the root.
Object* Hit(Object& o, Vec2 p, const Affine& parentWorld, const Rect& parentRect, Vec2 parentSize,
            bool isRoot) {
    // An inactive object hides its whole subtree from the pointer.
    if (!o.activeSelf()) return nullptr;
    Vec2 size = isRoot ? o.size() : o.layoutSizeIn(parentSize);
    Affine world = isRoot ? o.localTransform() : parentWorld * o.localTransformIn(parentRect);
    Vec2 pv = o.pivot();
    Rect rect{-pv.x * size.x, -pv.y * size.y, size.x, size.y};
    auto contains = [&] {
        auto inv = world.Inverse();
        // The point is taken into the object's own space, so rotation and scale need no special
        // case. A transform without an inverse contains nothing.
        return inv && rect.Contains(inv->Apply(p));
    };
    // Outside a masking scroll view its children are not tried at all, even where their rectangles
    // reach beyond it.
    if (auto* sv = o.scrollView(); sv && sv->mask && !contains()) return nullptr;
    auto& kids = o.children();
    // Later siblings lie on top, so they are tried first, and children come before their parent's
    // own image. Without a mask, a child is found even outside its parent's rectangle.
    for (size_t i = kids.size(); i-- > 0;)
        if (Object* h = Hit(*kids[i], p, world, rect, size, false)) return h;
    auto* img = o.image();
    if (img && img->pointerTarget && contains()) return &o;
    return nullptr;
}

}  // namespace

TextInput* EventSystem::focus() const {
    return focus_.get();
}

Object* EventSystem::HitTest(Vec2 p) const {
    return Hit(scene_.root(), p, {}, {}, {}, true);
}

Component* EventSystem::FindHandler(Object* o, PointerKind kind) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->Handles(kind)) return c.get();
    return nullptr;
}

void EventSystem::SetFocus(TextInput* input) {
    TextInput* old = focus_.get();
    if (old == input) return;
    Ref<TextInput> next(input);
    // The focus is switched before the old field is told, so code run by its submission already
    // sees the new one. The new field may be destroyed by that submission, which is why it is read
    // back through the Ref.
    focus_ = input;
    if (old) old->SetFocused(false);  // submits, which may change the tree
    if (TextInput* still = next.get()) still->SetFocused(true);
}

void EventSystem::Dispatch() {
    std::vector<Queued> queue;
    // Handlers may queue more input while this runs; it lands in the emptied queue_ and waits for
    // the next Dispatch instead of disturbing the loop.
    queue.swap(queue_);
    for (auto& q : queue) {
        switch (q.kind) {
            case Kind::Down:
                Down(q.p);
                break;
            case Kind::Move:
                Move(q.p);
                break;
            case Kind::Up:
                Up(q.p);
                break;
            case Kind::Wheel: {
                // A wheel event needs no press: it goes to whatever lies under the pointer now,
                // and that object is passed as pressed.
                PointerEvent e{q.p, q.p, q.delta, HitTest(q.p)};
                if (Component* h = FindHandler(e.pressed, PointerKind::Scroll)) h->OnScroll(e);
                break;
            }
            case Kind::Text:
                if (TextInput* f = focus_.get()) f->Type(q.text);
                break;
            case Kind::Key:
                if (TextInput* f = focus_.get()) {
                    if (q.key == KeyName::Backspace)
                        f->Backspace();
                    else if (q.key == KeyName::Enter)
                        SetFocus(nullptr);  // losing the focus submits
                    else if (q.key == KeyName::Escape)
                        SetFocus(nullptr);
                }
                break;
        }
    }
}

void EventSystem::Down(Vec2 p) {
    if (pressed_) Up(lastPos_);  // a second press without a release ends the first
    pressed_ = true;
    dragging_ = false;
    pressPos_ = lastPos_ = p;
    Object* target = HitTest(p);
    pressTarget_ = target;
    dragHandler_.reset();
    // A press outside the focused field takes the focus away. That submits the field, whose handler may
    // remove what was pressed, so the target is read again afterwards.
    if (TextInput* f = focus_.get(); f && !(target && f->object().IsAncestorOf(*target))) {
        SetFocus(nullptr);
        target = pressTarget_.get();
    }
    PointerEvent e{p, p, {}, target};
    if (Component* h = FindHandler(target, PointerKind::Down)) h->OnPointerDown(e);
}

void EventSystem::Move(Vec2 p) {
    if (!pressed_) {
        lastPos_ = p;
        return;
    }
    PointerEvent e{p, pressPos_, p - lastPos_, pressTarget_.get()};
    lastPos_ = p;
    if (!dragging_) {
        // Below the threshold the press can still become a tap. From (0, 0), a move to (6, 8) is
        // 10 units and is ignored; (9, 12) is 15 and begins the drag.
        if ((p - pressPos_).Length() < kDragThreshold) return;
        Component* h = FindHandler(pressTarget_.get(), PointerKind::Drag);
        // Without a drag handler dragging_ stays false, so a release after a long move can still
        // tap.
        if (!h) return;
        dragging_ = true;
        dragHandler_ = h;
        // The first delta covers the whole way from the press, so the movement held back by the
        // threshold is not lost: moves to x = 10 and then 15 begin the drag with 15, not 5.
        e.delta = p - pressPos_;
        h->OnBeginDrag(e);
        return;
    }
    if (Component* h = dragHandler_.get()) h->OnDrag(e);
}

void EventSystem::Up(Vec2 p) {
    if (!pressed_) return;
    pressed_ = false;
    PointerEvent e{p, pressPos_, p - lastPos_, pressTarget_.get()};
    lastPos_ = p;
    if (dragging_) {
        dragging_ = false;
        Component* drag = dragHandler_.get();
        e.dragged = drag ? &drag->object() : nullptr;
        // The drop comes first, so the target knows what it received before the drag is wound up.
        if (drag) {
            Object* under = HitTest(p);
            if (Component* drop = FindHandler(under, PointerKind::Drop)) drop->OnDrop(e);
        }
        // Read again, as the drop may have destroyed the component that ran the drag.
        if (Component* d = dragHandler_.get()) d->OnEndDrag(e);
        if (Component* h = FindHandler(pressTarget_.get(), PointerKind::Up)) h->OnPointerUp(e);
        dragHandler_.reset();
        return;
    }
    if (Component* h = FindHandler(pressTarget_.get(), PointerKind::Up)) h->OnPointerUp(e);
    // Read again after OnPointerUp, which may have removed the pressed object; then there is no
    // tap.
    Object* pressed = pressTarget_.get();
    if (!pressed) return;
    Component* tap = FindHandler(pressed, PointerKind::Tap);
    Object* under = HitTest(p);
    // The release need not be on the object that was pressed, only within the subtree of the
    // object that handles the tap. Sliding from a button's label to its icon still taps; sliding
    // off the button does not.
    if (tap && under && tap->object().IsAncestorOf(*under)) tap->OnTap(e);
}

}  // namespace engine
