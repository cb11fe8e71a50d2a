#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/FrameClock.h"
#include "engine/MainThreadQueue.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Routine.h"

namespace engine {

// The running app: the screen tree and everything that drives it. One frame (Advance) runs, in order:
// first-run steps of newly active behaviours (after a layout pass), queued input, per-frame steps, due
// routines, pollers (network completions) and the routines they woke, the main-thread queue, deferred
// removals, and layout. Drawing is the backend's, after Advance.
//
// Structural changes (adding, removing, reparenting, activating) are allowed at any time. The rule: a
// traversal that calls into components works on a list of weak references taken when it began. An object
// removed during it is skipped; one added or activated during it takes part from the next frame on.
class Scene {
  public:
    explicit Scene(Platform& platform, Vec2 referenceSize = {1080, 1920});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and still alive; for the few class-level helpers that have no object.
    static Scene* Active() { return active_; }

    Object& root() { return *root_; }
    Platform& platform() { return platform_; }
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    EventSystem& events() { return events_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    Vec2 referenceSize() const { return root_->size(); }
    void SetReferenceSize(Vec2 size) { root_->SetSize(size); }

    void Advance(double dt);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void RunLayout();

    // A poller runs once per frame in the network phase and returns true while it has work in flight.
    using PollerId = int;
    PollerId AddPoller(std::function<bool()> poll);
    void RemovePoller(PollerId id);

    // Asks for another frame soon (an animation, a running clock). Cleared at the start of each frame.
    void RequestFrame() { frameRequested_ = true; }
    // Whether the next frame should come at once rather than after waiting for input.
    bool WantsFrame() const;
    // Something was added or shown: creation and first-run steps may be due.
    void MarkStructureChanged() { structureChanged_ = true; }

    // Game time of the earliest routine wait, if any.
    std::optional<double> NextWakeTime() const { return routines_.NextDue(); }

  private:
    friend class Object;
    void ScheduleDestroy(Object& o) { pendingDestroys_.emplace_back(&o); }
    void RunFirstRuns();
    void CollectBehaviours(Object& o, std::vector<Ref<Behaviour>>& out, bool wantStarted);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& f);

    static inline Scene* active_ = nullptr;
    Scene* previousActive_ = nullptr;
    Platform& platform_;
    FrameClock clock_;
    RoutineScheduler routines_;
    MainThreadQueue mainThread_;
    EventSystem events_;
    std::vector<std::pair<PollerId, std::function<bool()>>> pollers_;
    PollerId nextPoller_ = 1;
    bool pollersBusy_ = false;
    bool frameRequested_ = true;
    bool structureChanged_ = true;
    std::vector<Ref<Object>> pendingDestroys_;
    std::unique_ptr<Object> root_;  // last: it goes first, while the scheduler still exists
};

}  // namespace engine
