#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace backend {

// The platform of tests and headless runs. It does nothing that leaves the process, and records what was
// asked of it so that tests can check it.
class NullPlatform : public engine::Platform {
  public:
    struct LogLine {
        engine::LogLevel level;
        std::string message;
    };

    explicit NullPlatform(std::filesystem::path dataDir = {});

    void Log(engine::LogLevel level, std::string_view message) override;
    std::string Version() const override { return version; }
    std::string PlatformKind() const override { return platformKind; }
    std::string DeviceId() const override { return deviceId; }
    std::filesystem::path PersistentDataPath() const override { return dataDir; }
    std::filesystem::path AppDataPath() const override { return dataDir; }
    bool OpenUrl(std::string_view url) override;
    void SetKeepScreenAwake(bool awake) override { keepScreenAwake = awake; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayMusic(std::string_view clip, bool) override {
        playingClip = std::string(clip);
        playedClips.push_back(playingClip);
    }

    bool HasLog(std::string_view text) const;  // a line equal to text
    size_t CountLog(std::string_view text) const;

    std::string version = "0.0.0";
    std::string platformKind = "Desktop";
    std::string deviceId = "test-device";
    std::filesystem::path dataDir;
    bool echoLog = false;  // also print the log to stderr

    std::vector<LogLine> log;
    std::vector<std::string> openedUrls;
    bool keepScreenAwake = false;
    float musicVolume = 1;
    std::string playingClip;
    std::vector<std::string> playedClips;  // every clip asked for, in order
};

}  // namespace backend
