#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// Music and sounds. The one marked music drives the platform's music player.
class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = true;
    bool music = true;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();

  private:
    float volume_ = 1;
};

}  // namespace engine
