/*
 * Gives the windowless app a temporary data folder and a fixed seed, and passes gestures to the
 * driver. The driver reports a problem as text, which the gesture methods turn into a recorded
 * failure plus an exception, so the test stops at that step.
 */
#include "support/TestApp.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <random>

namespace {
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    std::random_device rd;
    for (;;) {
        auto p = base / ("kardel-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                         std::to_string(rd() % 100000));
        // create_directories returns false when the folder already exists, so a name taken by
        // another run leads to another try with the next counter value.
        if (std::filesystem::create_directories(p)) return p;
    }
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestApp::TestApp() : dataDir_(MakeTempDir()) {
    platform.dataDir = dataDir_;
    platform.Seed(12345);
}

TestApp::~TestApp() {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool TestApp::windowFrame() {
    constexpr double kSlot = 1.0 / 60;
    double now = scene.clock().time(), next = now + kSlot;
    if (!scene.WantsFrame()) {
        auto wake = scene.NextWakeTime();
        if (!wake) return false;
        // With the clock at 2.0 s, a wake-up at 2.005 is put off to the next slot, about 2.017,
        // while one at 5.0 advances the clock by 3 s in one go.
        next = std::max(next, *wake);
    }
    scene.Advance(next - now);
    if (scene.NeedsDraw()) {
        scene.MarkDrawn();
        ++framesDrawn;
    }
    return true;
}

engine::Object& TestApp::at(std::string_view path) {
    std::string error;
    engine::Object* o = driver.Find(path, &error);
    if (!o) {
        ADD_FAILURE() << error;
        throw std::runtime_error(error);
    }
    return *o;
}

void TestApp::tap(std::string_view path) {
    if (auto error = driver.Tap(path); !error.empty()) {
        ADD_FAILURE() << "tap: " << error;
        throw std::runtime_error(error);
    }
}

void TestApp::drag(std::string_view from, std::string_view to) {
    if (auto error = driver.Drag(from, to); !error.empty()) {
        ADD_FAILURE() << "drag: " << error;
        throw std::runtime_error(error);
    }
}

void TestApp::hold(std::string_view path, double seconds) {
    if (auto error = driver.Hold(path, seconds); !error.empty()) {
        ADD_FAILURE() << "hold: " << error;
        throw std::runtime_error(error);
    }
}

std::string TestApp::dump(std::string_view path, int depth) {
    return engine::DumpTree(path.empty() ? root() : at(path), depth);
}
