#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "backend/null/NullPlatform.h"
#include "engine/Automation.h"
#include "engine/Object.h"
#include "engine/Scene.h"

// A whole app without a window: a screen tree on the null platform with a manual clock. Gestures go
// through the real event system and fail the test loudly when their target is missing, inactive or covered.
//
// Paths name objects from the root by their names joined by "/"; "Row[2]" is the third of the siblings
// called "Row" (counting from 0).
class TestApp {
  public:
    TestApp();
    ~TestApp();

    backend::NullPlatform platform;
    engine::Scene scene{platform};
    engine::Driver driver{scene};

    engine::Object& root() { return scene.root(); }
    engine::Object& at(std::string_view path);  // fails the test when missing

    void advance(double seconds) { driver.Advance(seconds); }
    void frames(int n = 1) { driver.Frames(n); }
    // The frame the desktop loop would run next without input, on game time alone: one frame slot on
    // while the scene wants frames, else at its next wake-up (a frame slot at the earliest). Counts it as
    // drawn when the scene says something shown changed. False, and no frame, when the loop would sleep
    // until input.
    bool windowFrame();
    int framesDrawn = 0;
    void tap(std::string_view path);
    void drag(std::string_view from, std::string_view to);
    void hold(std::string_view path, double seconds);
    void type(std::string_view text) { driver.Type(text); }
    void pointerDown(engine::Vec2 p) { driver.PointerDown(p); }
    void pointerMove(engine::Vec2 p) { driver.PointerMove(p); }
    void pointerUp(engine::Vec2 p) { driver.PointerUp(p); }

    std::string dump(std::string_view path = "", int depth = -1);
    bool logged(std::string_view line) const { return platform.HasLog(line); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    std::filesystem::path dataDir_;
};

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
