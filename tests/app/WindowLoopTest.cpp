#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "backend/sdl/SdlWindow.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "match_aids/TimerManager.h"
#include "support/TestApp.h"

namespace {

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

engine::Routine QuitAfter(double seconds, bool* reached) {
    co_await engine::WaitSeconds{seconds};
    if (reached) *reached = true;
    PushQuit();
}

// Asks for a frame in every frame until the time is up.
struct Animation : engine::Behaviour {
    double until = 0.5;
    void OnFrame() override {
        if (scene()->clock().time() < until)
            scene()->RequestFrame();
        else
            PushQuit();
    }
};

// Waits for the next frame, over and over, until the time is up.
engine::Routine EveryFrameUntil(engine::Scene* scene, double seconds) {
    while (scene->clock().time() < seconds) co_await engine::NextFrame{};
    PushQuit();
}

// Notes the game time of the frame in which the clock stopped, and ends the loop a little later.
struct StopWatcher : engine::Behaviour {
    TimerManager* clock = nullptr;
    double stoppedAt = -1;
    void OnFrame() override {
        if (stoppedAt >= 0 || clock->IsClockRunning()) return;
        stoppedAt = scene()->clock().time();
        object().StartRoutine(QuitAfter(0.2, nullptr));
    }
};

struct QuitCounter : engine::Behaviour {
    int quits = 0;
    void OnQuit() override { ++quits; }
};

// The main loop on SDL's dummy video driver: no display, the same waiting and waking as in a real window.
class WindowLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window = std::make_unique<backend::SdlWindow>(backend::WindowDef{"test", 270, 480});
        quitCounter = &app.root().AddComponent<QuitCounter>();
    }
    void TearDown() override {
        window.reset();
        SDL_Quit();
    }

    TestApp app;
    std::unique_ptr<backend::SdlWindow> window;
    QuitCounter* quitCounter = nullptr;
};

TEST_F(WindowLoopTest, IdleLoopSleepsUntilARoutineFallsDue) {
    bool reached = false;
    app.root().StartRoutine(QuitAfter(0.5, &reached));
    window->Run(app.scene);
    EXPECT_TRUE(reached);
    EXPECT_GE(app.scene.clock().time(), 0.5);
    // The start-up frame, the wake-up frame and a few for the creation steps; never one per 1/60 s.
    EXPECT_LT(app.scene.clock().frameCount(), 10u);
    EXPECT_EQ(quitCounter->quits, 1);
}

TEST_F(WindowLoopTest, WorkHandedBackFromAnotherThreadWakesTheLoop) {
    app.root().StartRoutine(QuitAfter(10, nullptr));  // a way out should the wake-up be lost
    bool ran = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        app.scene.mainThread().Post([&] {
            ran = true;
            PushQuit();
        });
    });
    window->Run(app.scene);
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_LT(app.scene.clock().time(), 5);
}

TEST_F(WindowLoopTest, FramesKeepComingWhileTheSceneAsksForThem) {
    app.root().AddComponent<Animation>();
    bool firstFrame = false;
    window->Run(app.scene, [&] { firstFrame = true; });
    EXPECT_TRUE(firstFrame);
    EXPECT_GE(app.scene.clock().time(), 0.5);
    EXPECT_GT(app.scene.clock().frameCount(), 15u);  // about 30 at 60 a second
    EXPECT_EQ(window->framesDrawn(), 1u)
        << "the animation changes nothing shown: only the first frame is drawn";
}

TEST_F(WindowLoopTest, ARoutineWaitingForEveryFrameGetsSixtyFramesASecondNotMore) {
    app.root().StartRoutine(EveryFrameUntil(&app.scene, 0.5));
    window->Run(app.scene);
    EXPECT_GE(app.scene.clock().time(), 0.5);
    EXPECT_GT(app.scene.clock().frameCount(), 15u);
    EXPECT_LT(app.scene.clock().frameCount(), 45u)
        << "about 30 at 60 a second, not as fast as the loop can spin";
}

TEST_F(WindowLoopTest, ARunningChessClockIsDrawnOncePerShownSecondAndStopsAtZeroOnTime) {
    auto& label = app.root().CreateChild("Time").AddComponent<engine::Text>();
    auto& clock = app.root().CreateChild("Clock").AddComponent<TimerManager>();
    clock.player1Text = &label;
    clock.Initialize(2.5f);  // 00:02, 00:01 after 0.5 s, 00:00 after 1.5 s, stopped after 2.5 s
    clock.StartClock();
    auto& watcher = app.root().CreateChild("Watcher").AddComponent<StopWatcher>();
    watcher.clock = &clock;
    app.root().StartRoutine(QuitAfter(10, nullptr));  // a way out should a wake-up be lost
    window->Run(app.scene);

    EXPECT_EQ(std::string(label.text), "00:00");
    EXPECT_NEAR(watcher.stoppedAt, 2.5, 0.1);
    // The first frame, a few for the creation steps, one per change of the text: never one per 1/60 s.
    EXPECT_GE(window->framesDrawn(), 3u);  // 00:02, 00:01, 00:00
    EXPECT_LE(window->framesDrawn(), 6u);
    EXPECT_LT(app.scene.clock().frameCount(), 15u);
}

}  // namespace
