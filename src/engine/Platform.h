#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The services of the device the app runs on. The base class serves what is the same everywhere (random
// numbers, files); a backend supplies the rest.
class Platform {
  public:
    virtual ~Platform() = default;

    // Uniform integer in [minInclusive, maxExclusive).
    int RandomRange(int minInclusive, int maxExclusive);
    void Seed(std::uint32_t seed) { random_.seed(seed); }

    virtual void Log(LogLevel level, std::string_view message) = 0;
    void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
    void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
    void LogError(std::string_view m) { Log(LogLevel::Error, m); }

    virtual std::string Version() const = 0;
    virtual std::string PlatformKind() const = 0;  // "Desktop", "Android", ...
    virtual std::string DeviceId() const = 0;
    // Where files that must outlive a run are kept, and the app's own folder.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    virtual std::filesystem::path AppDataPath() const = 0;

    // Whole-file text access; ReadText is empty when the file cannot be read.
    std::optional<std::string> ReadText(const std::filesystem::path& path) const;
    bool WriteText(const std::filesystem::path& path, std::string_view text) const;  // atomically replaced
    bool FileExists(const std::filesystem::path& path) const;

    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void SetKeepScreenAwake(bool awake) = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1
    virtual void PlayMusic(std::string_view /*clip*/, bool /*loop*/) {}

  private:
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace engine
