#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed back to the main thread from background threads; run inside the frame.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work) {
        std::function<void()> wake;
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
            wake = wake_;
        }
        if (wake) wake();
    }
    void RunAll() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(mutex_);
            work.swap(work_);
        }
        for (auto& w : work) w();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return work_.empty();
    }
    // Called from the posting thread after each post: lets a sleeping main loop wake up.
    void SetWakeup(std::function<void()> wake) {
        std::lock_guard lock(mutex_);
        wake_ = std::move(wake);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
    std::function<void()> wake_;
};

}  // namespace engine
