#pragma once

#include <cstdint>

namespace engine {

// Game time. It moves only through Advance, once per frame, so every timer in the app can be driven
// exactly by tests.
class FrameClock {
  public:
    void Advance(double dt) {
        if (dt < 0) dt = 0;
        deltaTime_ = static_cast<float>(dt);
        time_ += dt;
        ++frameCount_;
    }
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

  private:
    double time_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
