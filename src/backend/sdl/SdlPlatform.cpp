#include "backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

namespace backend {
namespace {

std::string Fnv1a64Hex(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

}  // namespace

SdlPlatform::SdlPlatform(std::string version, std::filesystem::path dataDir)
    : version_(std::move(version)), dataDir_(std::move(dataDir)) {
    deviceId_ = MakeDeviceId(dataDir_);
}

SdlPlatform::~SdlPlatform() {
    if (screenKeptAwake_) SDL_EnableScreenSaver();
}

std::filesystem::path SdlPlatform::UserDataDir(std::string* why) {
    char* pref = SDL_GetPrefPath("Kardel", "kardel");
    if (!pref) {
        if (why) *why = SDL_GetError();
        return {};
    }
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return dir;
}

std::string SdlPlatform::MakeDeviceId(const std::filesystem::path& dataDir) {
    // The machine id is not shown as it is: it is meant to stay on the machine.
    for (const char* source : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = FirstLine(source);
        if (!id.empty()) return Fnv1a64Hex("kardel:" + id);
    }
    auto stored = dataDir / "device-id";
    if (std::string id = FirstLine(stored); !id.empty()) return id;
    std::random_device rd;
    std::string id =
        Fnv1a64Hex(std::to_string(rd()) + ":" + std::to_string(rd()) + ":" + std::to_string(rd()));
    // A folder that cannot be written gives a new id each run; the app has said so already.
    std::ofstream(stored) << id << '\n';
    return id;
}

void SdlPlatform::Log(engine::LogLevel level, std::string_view message) {
    const char* name = level == engine::LogLevel::Error     ? "error"
                       : level == engine::LogLevel::Warning ? "warning"
                                                            : "info";
    std::cerr << "[" << name << "] " << message << std::endl;
}

bool SdlPlatform::OpenUrl(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    LogWarning("Cannot open " + std::string(url) + ": " + SDL_GetError());
    return false;
}

void SdlPlatform::SetKeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    screenKeptAwake_ = awake;
}

void SdlPlatform::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (music_) music_->SetVolume(volume);
}

void SdlPlatform::PlayMusic(std::string_view clip, bool loop) {
    // The app ships no recordings: a clip named "signal-..." is the one short signal (the chess clock's
    // time running out), played beside the music; one loop serves every other clip.
    if (!music_) {
        music_ = std::make_unique<MusicPlayer>();
        if (!music_->silence().empty()) LogInfo("The app runs without sound: " + music_->silence());
    }
    if (clip.starts_with("signal-")) {
        music_->PlaySignal();
        return;
    }
    music_->SetVolume(musicVolume_);
    music_->Play(loop);
}

}  // namespace backend
