#include "backend/sdl/MusicPlayer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace backend {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful of its own errors to stderr on a machine without a sound card, before SDL moves
// on to the next driver; the app says it once in its log instead. SDL loads the same library later, so the
// handler set here is the one it meets.
void QuietAlsa() {
    static const bool quiet = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set && set(&SilentAlsaError) == 0;
    }();
    (void)quiet;
}

// The header of a 16-bit stereo PCM WAV file of `frames` frames; the samples follow.
std::vector<std::uint8_t> WavHeader(int sampleRate, int frames) {
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + static_cast<size_t>(frames) * 4);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 4;
    PutTag(wav, "RIFF");
    Put32(wav, 36 + dataBytes);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 2);  // stereo
    Put32(wav, static_cast<std::uint32_t>(sampleRate));
    Put32(wav, static_cast<std::uint32_t>(sampleRate) * 4);
    Put16(wav, 4);
    Put16(wav, 16);
    PutTag(wav, "data");
    Put32(wav, dataBytes);
    return wav;
}

std::uint32_t Sample(double v) {
    return static_cast<std::uint32_t>(
        static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000)));
}

}  // namespace

std::vector<std::uint8_t> MusicPlayer::SynthesizeSignal(int sampleRate) {
    const int beepFrames = sampleRate / 5;  // 0.2 s a beep, 0.1 s between
    const int gapFrames = sampleRate / 10;
    const int frames = 3 * (beepFrames + gapFrames);
    std::vector<std::uint8_t> wav = WavHeader(sampleRate, frames);
    const double twoPi = 2 * std::numbers::pi;
    for (int f = 0; f < frames; ++f) {
        int inBeep = f % (beepFrames + gapFrames);
        double t = static_cast<double>(inBeep) / sampleRate;
        double v = 0;
        if (inBeep < beepFrames) {
            // Soft edges, or each beep starts and ends with a click.
            double envelope = std::min({1.0, t / 0.005, (0.2 - t) / 0.02});
            v = 0.5 * envelope * (std::sin(twoPi * 1760 * t) + 0.25 * std::sin(twoPi * 3520 * t));
        }
        Put16(wav, Sample(v));
        Put16(wav, Sample(v));
    }
    return wav;
}

std::vector<std::uint8_t> MusicPlayer::SynthesizeLoop(int sampleRate) {
    // A calm arpeggio over four chords (I - vi - IV - V in C), eight notes a bar, with soft attack and decay.
    static const double chords[4][3] = {{261.63, 329.63, 392.00},
                                        {220.00, 261.63, 329.63},
                                        {174.61, 220.00, 261.63},
                                        {196.00, 246.94, 293.66}};
    const int noteFrames = sampleRate / 4;  // 0.25 s a note
    const int notes = 4 * 8;
    const int frames = noteFrames * notes;
    std::vector<std::uint8_t> wav = WavHeader(sampleRate, frames);
    const double twoPi = 2 * std::numbers::pi;
    static const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int f = 0; f < frames; ++f) {
        int note = f / noteFrames;
        int chord = note / 8;
        double t = static_cast<double>(f % noteFrames) / sampleRate;
        double freq = chords[chord][pattern[note % 8]];
        double envelope = std::min(1.0, t / 0.01) * std::exp(-t * 6.0);
        double tone = std::sin(twoPi * freq * t) + 0.3 * std::sin(twoPi * 2 * freq * t);
        // A quiet bass note under each bar.
        double bt = static_cast<double>(f % (noteFrames * 8)) / sampleRate;
        double bass = 0.5 * std::sin(twoPi * chords[chord][0] / 2 * bt) * std::exp(-bt * 0.8);
        double left = 0.22 * envelope * tone + 0.18 * bass;
        double right = 0.18 * envelope * tone + 0.22 * bass;
        Put16(wav, Sample(left));
        Put16(wav, Sample(right));
    }
    return wav;
}

bool MusicPlayer::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

MusicPlayer::MusicPlayer() {
    QuietAlsa();
    open_ = OpenDevice();
    if (!open_) {
        silence_ = std::string("no sound device (") + SDL_GetError() + ")";
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = OpenDevice();
    }
    if (!open_) {
        silence_ = std::string("music is off: ") + Mix_GetError();
        return;
    }
    wav_ = SynthesizeLoop();
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), 1);
    if (!chunk_) silence_ = std::string("music is off: ") + Mix_GetError();
    signalWav_ = SynthesizeSignal();
    signal_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(signalWav_.data(), static_cast<int>(signalWav_.size())), 1);
}

MusicPlayer::~MusicPlayer() {
    if (!open_) return;
    Stop();
    if (chunk_) Mix_FreeChunk(chunk_);
    if (signal_) Mix_FreeChunk(signal_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MusicPlayer::Play(bool loop) {
    if (!chunk_) return;
    Stop();
    channel_ = Mix_PlayChannel(-1, chunk_, loop ? -1 : 0);
    SetVolume(volume_);
}

void MusicPlayer::PlaySignal() {
    if (!signal_) return;
    int channel = Mix_PlayChannel(-1, signal_, 0);
    if (channel >= 0) Mix_Volume(channel, MIX_MAX_VOLUME);
}

void MusicPlayer::Stop() {
    if (channel_ >= 0) Mix_HaltChannel(channel_);
    channel_ = -1;
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_ >= 0) Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace backend
