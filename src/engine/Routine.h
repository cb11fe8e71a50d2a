#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Object;
class RoutineScheduler;
using RoutineId = std::uint64_t;

// A resumable routine: a coroutine owned by a screen object, resumed on the main thread inside the frame.
// It starts when handed to Object::StartRoutine and runs at once up to its first wait.
class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineId id = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

class RoutineScheduler {
  public:
    ~RoutineScheduler();

    RoutineId Start(const Object* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Object* owner);
    bool IsRunning(RoutineId id) const { return entries_.count(id) != 0; }
    size_t size() const { return entries_.size(); }

    void SetNow(double now) { now_ = now; }
    double now() const { return now_; }
    // Resumes every routine whose wait is due. A wait registered during this pass waits for the next one.
    void RunDue();
    // Resumes the routines whose outside event (a finished request) has arrived.
    void RunReady();
    std::optional<double> NextDue() const;
    bool HasReady() const { return !ready_.empty(); }

    // For awaiters: resume routine id once the game time reaches due / once MarkReady is called.
    void WakeAt(RoutineId id, double due);
    void MarkReady(RoutineId id);

    std::function<void(const std::string&)> onError;

  private:
    struct Entry {
        Routine::Handle handle;
        const Object* owner = nullptr;
        bool running = false;
        bool stopRequested = false;
        std::uint64_t waitToken = 0;
    };
    struct Wait {
        double due;
        std::uint64_t seq;
        RoutineId id;
        std::uint64_t token;
        bool operator>(const Wait& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };

    void Resume(RoutineId id);
    void Finish(RoutineId id);

    std::unordered_map<RoutineId, Entry> entries_;
    std::unordered_map<const Object*, std::vector<RoutineId>> byOwner_;
    std::priority_queue<Wait, std::vector<Wait>, std::greater<>> waits_;
    std::vector<RoutineId> ready_;
    RoutineId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    double now_ = 0;
};

// co_await WaitSeconds{0.1f}: resume once that much game time has passed.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.scheduler->WakeAt(p.id, p.scheduler->now() + seconds);
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->WakeAt(h.promise().id, h.promise().scheduler->now());
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
