#include "engine/Scene.h"

#include <algorithm>

#include "engine/Layout.h"

namespace engine {

Scene::Scene(Platform& platform, Vec2 referenceSize) : platform_(platform), events_(*this) {
    root_ = std::make_unique<Object>("Root");
    root_->SetAnchors({0, 0}, {0, 0});
    root_->SetPivot({0, 0});
    root_->SetSize(referenceSize);
    root_->SetScene(this);
    routines_.onError = [this](const std::string& m) { platform_.LogError(m); };
    previousActive_ = active_;
    active_ = this;
}

Scene::~Scene() {
    root_.reset();
    if (active_ == this) active_ = previousActive_;
}

void Scene::CollectBehaviours(Object& o, std::vector<Ref<Behaviour>>& out, bool wantStarted) {
    if (!o.activeSelf()) return;
    for (Behaviour* b : o.behaviours())
        if (b->enabled && b->started_ == wantStarted) out.emplace_back(b);
    for (auto& child : o.children()) CollectBehaviours(*child, out, wantStarted);
}

void Scene::RunFirstRuns() {
    // A first-run step may build or show more of the tree; those run in the same pass, after a new layout.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<Ref<Behaviour>> pending;
        CollectBehaviours(*root_, pending, false);
        if (pending.empty()) return;
        RunLayout();
        for (auto& ref : pending) {
            Behaviour* b = ref.get();
            if (!b || b->started_ || !b->enabled || !b->object().activeInHierarchy()) continue;
            b->started_ = true;
            b->OnFirstRun();
        }
    }
}

void Scene::Advance(double dt) {
    frameRequested_ = false;
    clock_.Advance(dt);
    routines_.SetNow(clock_.time());
    if (structureChanged_) {
        structureChanged_ = false;
        RunCreate(*root_);
        RunFirstRuns();
    }
    events_.Dispatch();

    std::vector<Ref<Behaviour>> running;
    CollectBehaviours(*root_, running, true);
    for (auto& ref : running) {
        Behaviour* b = ref.get();
        if (b && b->enabled && b->object().activeInHierarchy()) b->OnFrame();
    }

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

void Scene::RunLayout() {
    LayoutTree(*root_);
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
           !mainThread_.empty() || !pendingDestroys_.empty();
}

}  // namespace engine
