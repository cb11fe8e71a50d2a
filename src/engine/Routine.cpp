#include "engine/Routine.h"

#include <algorithm>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, e] : entries_) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(const Object* owner, Routine routine) {
    RoutineId id = nextId_++;
    auto h = routine.release();
    if (!h) return 0;
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_[id] = Entry{h, owner};
    byOwner_[owner].push_back(id);
    Resume(id);
    return id;
}

void RoutineScheduler::Resume(RoutineId id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.running) return;
    it->second.running = true;
    it->second.waitToken++;  // whatever it waited for is used up
    auto h = it->second.handle;
    h.resume();
    it = entries_.find(id);  // the table may have grown while it ran
    it->second.running = false;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            if (onError) onError(std::string("A routine failed: ") + ex.what());
        } catch (...) {
            if (onError) onError("A routine failed");
        }
        h.promise().error = nullptr;
        Finish(id);
        return;
    }
    if (h.done() || it->second.stopRequested) Finish(id);
}

void RoutineScheduler::Finish(RoutineId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry e = it->second;
    entries_.erase(it);
    if (auto own = byOwner_.find(e.owner); own != byOwner_.end()) {
        auto& ids = own->second;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        if (ids.empty()) byOwner_.erase(own);
    }
    // Destroying the frame runs the destructors of its awaiters, which release what they waited on.
    e.handle.destroy();
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.running) {
        it->second.stopRequested = true;  // ends when it next suspends
        return;
    }
    Finish(id);
}

void RoutineScheduler::StopAll(const Object* owner) {
    auto own = byOwner_.find(owner);
    if (own == byOwner_.end()) return;
    std::vector<RoutineId> ids = own->second;
    for (RoutineId id : ids) Stop(id);
}

void RoutineScheduler::WakeAt(RoutineId id, double due) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // Never earlier than now: a wait made during a pass then sorts after every older due one.
    waits_.push(Wait{std::max(due, now_), nextSeq_++, id, it->second.waitToken});
}

void RoutineScheduler::MarkReady(RoutineId id) {
    ready_.push_back(id);
}

void RoutineScheduler::RunDue() {
    const std::uint64_t passStart = nextSeq_;
    while (!waits_.empty()) {
        Wait w = waits_.top();
        if (w.due > now_ || w.seq >= passStart) break;
        waits_.pop();
        auto it = entries_.find(w.id);
        if (it == entries_.end() || it->second.waitToken != w.token) continue;  // stale wait
        Resume(w.id);
    }
}

void RoutineScheduler::RunReady() {
    std::vector<RoutineId> ready;
    ready.swap(ready_);
    for (RoutineId id : ready) Resume(id);
}

std::optional<double> RoutineScheduler::NextDue() const {
    // The heap may hold stale waits; they only make the loop wake early, never late.
    if (waits_.empty()) return std::nullopt;
    return waits_.top().due;
}

}  // namespace engine
