#pragma once

#include <chrono>
#include <functional>

#include "engine/Scene.h"

// Runs the main loop in real time (one frame about every 2 ms, each advancing the game clock by the real
// time since the last) and keeps the longest frame: the time one Advance took, as the window's loop would
// see it.
class FrameLoop {
  public:
    explicit FrameLoop(engine::Scene& scene) : scene_(scene), last_(Clock::now()) {}

    // Frames until done() holds or `limit` has passed; returns done()'s last answer.
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit);
    void For(std::chrono::milliseconds span) {
        Until([] { return false; }, span);
    }
    // One frame, for a caller that does something between frames.
    void Frame();

    std::chrono::microseconds longest() const { return longest_; }
    long frames() const { return frames_; }

  private:
    using Clock = std::chrono::steady_clock;
    engine::Scene& scene_;
    Clock::time_point last_;
    std::chrono::microseconds longest_{0};
    long frames_ = 0;
};
