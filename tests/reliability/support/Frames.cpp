/*
 * Steps a scene in real time and records its slowest Advance.
 */
#include "reliability/support/Frames.h"

#include <thread>

void FrameLoop::Frame() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    auto begun = Clock::now();
    scene_.Advance(std::chrono::duration<double>(begun - last_).count());
    last_ = Clock::now();
    longest_ = std::max(longest_, std::chrono::duration_cast<std::chrono::microseconds>(last_ - begun));
    ++frames_;
}

bool FrameLoop::Until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = Clock::now() + limit;
    // The condition is asked before each frame, so one that already holds runs none; the limit is
    // only looked at between frames.
    while (!done()) {
        if (Clock::now() > end) return false;
        Frame();
    }
    return true;
}
