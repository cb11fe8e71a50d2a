#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// The app's music: a short loop synthesized at start-up and played through SDL_mixer. Without sound
// hardware it falls back to SDL's dummy audio driver, so the app runs the same, silently; the sound
// libraries' own complaints about the missing card are kept off the terminal.
class MusicPlayer {
  public:
    MusicPlayer();
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    bool open() const { return open_; }
    // Why nobody hears the music (no sound device, so the dummy driver plays it); empty when they do.
    const std::string& silence() const { return silence_; }
    void Play(bool loop);
    void Stop();
    void SetVolume(float volume);  // 0..1
    // A short signal on a channel of its own, beside the music and at full volume.
    void PlaySignal();
    float volume() const { return volume_; }

    // A whole WAV file (16-bit stereo PCM) holding one pass of the loop.
    static std::vector<std::uint8_t> SynthesizeLoop(int sampleRate = 44100);
    // A whole WAV file of the signal: three short high beeps, about a second.
    static std::vector<std::uint8_t> SynthesizeSignal(int sampleRate = 44100);

  private:
    bool OpenDevice();

    bool open_ = false;
    std::string silence_;
    std::vector<std::uint8_t> wav_;
    Mix_Chunk* chunk_ = nullptr;
    std::vector<std::uint8_t> signalWav_;
    Mix_Chunk* signal_ = nullptr;
    int channel_ = -1;
    float volume_ = 1;
};

}  // namespace backend
