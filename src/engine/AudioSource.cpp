/*
 * Hands music volume and playback to the platform; a volume set outside a scene is kept and sent
 * when Play runs in one.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (music && scene()) scene()->platform().SetMusicVolume(volume_);
}

void AudioSource::Play() {
    if (music && scene()) {
        scene()->platform().SetMusicVolume(volume_);
        scene()->platform().PlayMusic(clip, loop);
    }
}

}  // namespace engine
