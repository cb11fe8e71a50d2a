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
#include "engine/ScreenShape.h"

namespace engine {

// The running app: the screen tree and everything that drives it. One frame (Advance) runs, in order:
// first-run steps of newly active behaviours (after a layout pass), queued input, per-frame steps, due
// routines, pollers (network completions) and the routines they woke, the main-thread queue, deferred
// removals, and layout. Drawing is the backend's, after Advance, and only when something shown changed.
//
// No frame walks the whole tree unless the tree changed: the objects report what they change (see
// NoteChange), so creation steps visit only new objects, layout only the changed parts, and the list of
// behaviours is gathered again only after behaviours were added, shown or reordered.
//
// Structural changes (adding, removing, reparenting, activating) are allowed at any time. The rule: a
// traversal that calls into components works on a list of weak references taken when it began. An object
// removed during it is skipped; one added or activated during it takes part from the next frame on.
class Scene {
  public:
    explicit Scene(Platform& platform, Vec2 referenceSize = {kReferenceWidth, kDefaultReferenceHeight});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& root() { return *root_; }
    Platform& platform() { return platform_; }
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    EventSystem& events() { return events_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // The size of the root, the whole reference screen (ScreenShape.h). A new size lays the tree out again
    // and draws it once in the next frame; the same size changes nothing.
    Vec2 referenceSize() const { return root_->size(); }
    void SetReferenceSize(Vec2 size) { root_->SetSize(size); }

    void Advance(double dt);
    // A frame of dt seconds that leaves the queued input for the next one. Input that ends a long sleep
    // comes after one of these, so that no step counts the time slept as part of the frame the input acts
    // in (the chess clock's double-tap window counts frame lengths).
    void CatchUp(double dt);
    void NotifyPause(bool paused);
    void NotifyQuit();
    // Lays out the parts of the tree that changed since the last pass.
    void RunLayout();

    // A poller runs once per frame in the network phase and returns true while it has work in flight.
    using PollerId = int;
    PollerId AddPoller(std::function<bool()> poll);
    void RemovePoller(PollerId id);

    // Asks for another frame soon (an animation). Cleared at the start of each frame.
    void RequestFrame() { frameRequested_ = true; }
    // Asks for a frame at game time `time` at the latest: what a behaviour shows next changes then (a
    // running clock's next second). Cleared at the start of each frame, so a behaviour asks in every frame
    // while it still needs it.
    void WakeAt(double time);
    // Whether the next frame should come at once rather than after waiting for input.
    bool WantsFrame() const;
    // Game time of the earliest routine wait or wake-up asked for, if any.
    std::optional<double> NextWakeTime() const;

    // Whether something shown changed since the last MarkDrawn. The window draws only then.
    bool NeedsDraw() const { return needsDraw_; }
    void MarkDrawn() { needsDraw_ = false; }
    // Everything may have changed (a new output size): the next frame is drawn.
    void MarkNeedsDraw() { needsDraw_ = true; }

    // What objects tell the scene about themselves. A change to an object that is not shown draws
    // nothing; kind Layout also lays out the part of the tree that the change can move.
    void NoteChange(Object& o, ChangeKind kind);
    // o (with its subtree, or only its components) was added or shown: creation and first-run steps
    // may be due there, and the list of behaviours is gathered again if it brings any.
    void NoteAdded(Object& o, bool subtree);
    void NoteRemoved(Object& parent);  // one of its children
    void NoteHidden(Object& o);
    void NoteReordered(Object& o);

  private:
    friend class Object;
    void Step(double dt, bool dispatchInput);
    void ScheduleDestroy(Object& o) { pendingDestroys_.emplace_back(&o); }
    void RunCreations();
    void RunFirstRuns();
    void RunFrameSteps();
    void CollectBehaviours(Object& o, std::vector<Ref<Behaviour>>& out, bool wantStarted);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& f);
    void MarkLayoutDirty(Object& o);

    // Objects added or shown since their creation and first-run steps were last looked for.
    struct Added {
        Ref<Object> object;
        bool subtree;
    };

    Platform& platform_;
    FrameClock clock_;
    RoutineScheduler routines_;
    MainThreadQueue mainThread_;
    EventSystem events_;
    std::vector<std::pair<PollerId, std::function<bool()>>> pollers_;
    PollerId nextPoller_ = 1;
    bool pollersBusy_ = false;
    bool frameRequested_ = true;
    std::optional<double> wakeAt_;
    bool needsDraw_ = true;
    std::vector<Added> toCreate_, toStart_, spareCreate_;
    std::vector<Ref<Object>> layoutDirty_, spareLayoutDirty_;
    bool inLayout_ = false;
    std::vector<Ref<Behaviour>> behaviours_;  // in tree order, gathered again when stale
    bool behavioursStale_ = true;
    std::vector<Ref<Object>> pendingDestroys_;
    std::unique_ptr<Object> root_;  // last: it goes first, while the scheduler still exists
};

}  // namespace engine
