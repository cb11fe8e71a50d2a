#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/sdl/MusicPlayer.h"
#include "engine/Platform.h"

namespace backend {

// The desktop's services through SDL. The data folder is chosen (and checked) by the app: normally the
// user's data directory for the app (UserDataDir), since the program's own folder may not be writable.
class SdlPlatform : public engine::Platform {
  public:
    SdlPlatform(std::string version, std::filesystem::path dataDir);
    ~SdlPlatform() override;

    void Log(engine::LogLevel level, std::string_view message) override;
    std::string Version() const override { return version_; }
    std::string PlatformKind() const override { return "Desktop"; }
    std::string DeviceId() const override { return deviceId_; }
    std::filesystem::path PersistentDataPath() const override { return dataDir_; }
    std::filesystem::path AppDataPath() const override { return dataDir_; }
    bool OpenUrl(std::string_view url) override;
    void SetKeepScreenAwake(bool awake) override;
    void SetMusicVolume(float volume) override;
    void PlayMusic(std::string_view clip, bool loop) override;

    // The user's data folder of the app (XDG), made when missing; empty when there is none (no HOME, or one
    // where the folder cannot be made), with SDL's reason in why.
    static std::filesystem::path UserDataDir(std::string* why = nullptr);
    // A stable id of this machine and user: the machine id hashed, or else a random id kept in the data
    // folder.
    static std::string MakeDeviceId(const std::filesystem::path& dataDir);

  private:
    std::string version_;
    std::filesystem::path dataDir_;
    std::string deviceId_;
    std::unique_ptr<MusicPlayer> music_;
    float musicVolume_ = 1;
    bool screenKeptAwake_ = false;
};

}  // namespace backend
