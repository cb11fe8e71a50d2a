#include "engine/Scene.h"

#include <algorithm>

#include "engine/Layout.h"
#include "engine/LayoutGroup.h"

namespace engine {
namespace {
// Every behaviour of the shown part of the tree, started or not, enabled or not: each is checked when its
// turn comes.
void GatherBehaviours(Object& o, std::vector<Ref<Behaviour>>& out) {
    if (!o.activeSelf()) return;
    for (Behaviour* b : o.behaviours()) out.emplace_back(b);
    for (auto& child : o.children()) GatherBehaviours(*child, out);
}

bool HasBehaviours(const Object& o, bool subtree) {
    if (!o.behaviours().empty()) return true;
    if (!subtree) return false;
    for (auto& child : o.children())
        if (HasBehaviours(*child, true)) return true;
    return false;
}

// A change to the list of children moves the others only in a layout group.
ChangeKind ChildrenChange(const Object& parent) {
    return parent.layoutGroup() ? ChangeKind::Layout : ChangeKind::Draw;
}
}  // namespace

Scene::Scene(Platform& platform, Vec2 referenceSize) : platform_(platform), events_(*this) {
    root_ = std::make_unique<Object>("Root");
    root_->SetAnchors({0, 0}, {0, 0});
    root_->SetPivot({0, 0});
    root_->SetSize(referenceSize);
    root_->SetScene(this);
    routines_.onError = [this](const std::string& m) { platform_.LogError(m); };
}

Scene::~Scene() {
    root_.reset();
}

void Scene::CollectBehaviours(Object& o, std::vector<Ref<Behaviour>>& out, bool wantStarted) {
    if (!o.activeSelf()) return;
    for (Behaviour* b : o.behaviours())
        if (b->enabled && b->started_ == wantStarted) out.emplace_back(b);
    for (auto& child : o.children()) CollectBehaviours(*child, out, wantStarted);
}

void Scene::NoteChange(Object& o, ChangeKind kind) {
    if (!o.activeInHierarchy()) return;  // nothing of it is on screen
    needsDraw_ = true;
    if (kind == ChangeKind::Layout) MarkLayoutDirty(o);
}

void Scene::NoteAdded(Object& o, bool subtree) {
    // Every addition is queued, even one with nothing to create or start yet: what is added to its part of
    // the tree later in the frame is created and started at its place in the queue.
    toCreate_.push_back({Ref<Object>(o), subtree});
    toStart_.push_back({Ref<Object>(o), subtree});
    // The list is gathered again only for new behaviours: a whole walk of the tree.
    if (HasBehaviours(o, subtree)) behavioursStale_ = true;
    NoteChange(o, ChangeKind::Layout);
}

void Scene::NoteRemoved(Object& parent) {
    NoteChange(parent, ChildrenChange(parent));
}

void Scene::NoteHidden(Object& o) {
    // It leaves the screen and its parent's layout, if the parent is shown.
    if (Object* p = o.parent()) NoteChange(*p, ChildrenChange(*p));
}

void Scene::NoteReordered(Object& o) {
    if (HasBehaviours(o, true)) behavioursStale_ = true;  // they run in tree order
    if (Object* p = o.parent()) NoteChange(*p, ChildrenChange(*p));
}

void Scene::MarkLayoutDirty(Object& o) {
    if (inLayout_ || o.layoutQueued_) return;  // a pass's own placing is part of the pass
    o.layoutQueued_ = true;
    layoutDirty_.emplace_back(o);
}

void Scene::WakeAt(double time) {
    if (!wakeAt_ || time < *wakeAt_) wakeAt_ = time;
}

std::optional<double> Scene::NextWakeTime() const {
    auto due = routines_.NextDue();
    if (!wakeAt_) return due;
    if (!due) return wakeAt_;
    return std::min(*due, *wakeAt_);
}

void Scene::RunCreations() {
    // The lists are swapped with kept spares, so that building a large part of the tree does not grow
    // them from nothing in every frame. A nested use finds the spare taken and starts an empty list.
    std::vector<Added> added = std::move(spareCreate_);
    added.clear();
    added.swap(toCreate_);
    for (auto& a : added) {
        Object* o = a.object.get();
        if (!o) continue;
        if (a.subtree) {
            RunCreate(*o);
            continue;
        }
        Ref<Object> self(o);
        for (size_t i = 0; self && i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.created_) continue;
            c.created_ = true;
            c.OnCreate();
        }
    }
    added.clear();
    spareCreate_ = std::move(added);
}

void Scene::RunFirstRuns() {
    // A first-run step may build or show more of the tree; those run in the same pass, after a new layout.
    for (int pass = 0; pass < 16 && !toStart_.empty(); ++pass) {
        std::vector<Added> added;
        added.swap(toStart_);
        std::vector<Ref<Behaviour>> pending;
        for (auto& a : added) {
            Object* o = a.object.get();
            if (!o || !o->activeInHierarchy()) continue;  // showing it later brings it back here
            if (a.subtree) {
                CollectBehaviours(*o, pending, false);
                continue;
            }
            for (Behaviour* b : o->behaviours())
                if (b->enabled && !b->started_) pending.emplace_back(b);
        }
        if (pending.empty()) continue;
        RunLayout();
        for (auto& ref : pending) {
            Behaviour* b = ref.get();
            if (!b || b->started_ || !b->enabled || !b->object().activeInHierarchy()) continue;
            b->started_ = true;
            b->OnFirstRun();
        }
    }
}

void Scene::RunFrameSteps() {
    if (behavioursStale_) {
        behavioursStale_ = false;
        behaviours_.clear();
        GatherBehaviours(*root_, behaviours_);
    }
    // The list is only gathered again at the start of a pass, so a step that changes the tree leaves it
    // as it is; removed behaviours read as empty.
    for (auto& ref : behaviours_) {
        Behaviour* b = ref.get();
        if (b && b->started_ && b->enabled && b->object().activeInHierarchy()) b->OnFrame();
    }
}

void Scene::Advance(double dt) {
    Step(dt, true);
}

void Scene::CatchUp(double dt) {
    Step(dt, false);
}

void Scene::Step(double dt, bool dispatchInput) {
    frameRequested_ = false;
    wakeAt_.reset();
    clock_.Advance(dt);
    routines_.SetNow(clock_.time());
    if (!toCreate_.empty()) RunCreations();
    if (!toStart_.empty()) RunFirstRuns();
    if (dispatchInput) events_.Dispatch();
    RunFrameSteps();

    routines_.RunDue();
    bool busy = false;
    // A poller may remove itself or another: each is looked up again before it is called.
    std::vector<PollerId> ids;
    ids.reserve(pollers_.size());
    for (auto& entry : pollers_) ids.push_back(entry.first);
    for (PollerId id : ids) {
        auto it =
            std::find_if(pollers_.begin(), pollers_.end(), [id](auto& entry) { return entry.first == id; });
        if (it == pollers_.end()) continue;
        auto poll = it->second;  // the list may change while it runs
        busy |= poll();
    }
    pollersBusy_ = busy;
    routines_.RunReady();
    mainThread_.RunAll();

    std::vector<Ref<Object>> destroys;
    destroys.swap(pendingDestroys_);
    for (auto& ref : destroys)
        if (Object* o = ref.get()) o->DestroyNow();

    RunLayout();
}

void Scene::ForEachBehaviour(const std::function<void(Behaviour&)>& f) {
    std::vector<Ref<Behaviour>> all;
    CollectBehaviours(*root_, all, true);
    CollectBehaviours(*root_, all, false);
    for (auto& ref : all)
        if (Behaviour* b = ref.get()) f(*b);
}

void Scene::NotifyPause(bool paused) {
    ForEachBehaviour([paused](Behaviour& b) { b.OnPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachBehaviour([](Behaviour& b) { b.OnQuit(); });
}

namespace {
bool FitsToChildren(const Object& o) {
    auto* g = o.layoutGroup();
    return g && (g->fitWidth || g->fitHeight);
}

// The topmost object whose layout a change to o can alter: a layout group places its children, and one
// that fits its children passes a change in size on to its own parent.
Object& LayoutRootOf(Object& o) {
    Object* r = &o;
    while (r->parent() && r->parent()->layoutGroup()) {
        r = r->parent();
        if (!FitsToChildren(*r)) break;
    }
    return *r;
}
}  // namespace

void Scene::RunLayout() {
    if (layoutDirty_.empty()) return;
    std::vector<Ref<Object>> dirty = std::move(spareLayoutDirty_);
    dirty.clear();
    dirty.swap(layoutDirty_);
    std::vector<Object*> roots;
    for (auto& ref : dirty) {
        Object* o = ref.get();
        if (!o) continue;
        o->layoutQueued_ = false;
        Object& r = LayoutRootOf(*o);
        if (!r.activeInHierarchy()) continue;  // showing it later lays it out
        if (!r.layoutQueued_) {
            r.layoutQueued_ = true;  // marks the chosen roots for the moment
            roots.push_back(&r);
        }
    }
    // A root inside another one is laid out with it.
    auto insideAnother = [](const Object& r) {
        for (const Object* p = r.parent(); p; p = p->parent())
            if (p->layoutQueued_) return true;
        return false;
    };
    std::vector<Object*> outer;
    for (Object* r : roots)
        if (!insideAnother(*r)) outer.push_back(r);
    for (Object* r : roots) r->layoutQueued_ = false;
    inLayout_ = true;
    for (Object* r : outer) LayoutTree(*r);
    inLayout_ = false;
    dirty.clear();
    spareLayoutDirty_ = std::move(dirty);
}

Scene::PollerId Scene::AddPoller(std::function<bool()> poll) {
    PollerId id = nextPoller_++;
    pollers_.emplace_back(id, std::move(poll));
    return id;
}

void Scene::RemovePoller(PollerId id) {
    std::erase_if(pollers_, [id](auto& p) { return p.first == id; });
}

bool Scene::WantsFrame() const {
    return frameRequested_ || pollersBusy_ || events_.HasQueued() || routines_.HasReady() ||
           !mainThread_.empty() || !pendingDestroys_.empty() || !toCreate_.empty() || !toStart_.empty() ||
           !layoutDirty_.empty();
}

}  // namespace engine
