/*
 * Checks when the scene resumes coroutines started on an object and when it frees them.
 * StartRoutine runs a routine up to its first wait; after that it moves on only as the test steps
 * frames or advances game time. A routine ends by returning, by throwing, by being stopped or with
 * its owner, and routines().size() shows that nothing stays registered. A last test hands work to
 * the main thread from another one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "support/TestApp.h"

using engine::Object;
using engine::Routine;

namespace {
// The parameters are copied into the coroutine's frame, but the vector and the scene behind the
// pointers must outlive the routine.
Routine Ticker(std::vector<double>* when, engine::Scene* scene, float step, int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitSeconds{step};
        when->push_back(scene->clock().time());
    }
}

// Holds a resource for as long as the routine's frame lives.
Routine Holder(std::shared_ptr<int> resource, bool* finished) {
    co_await engine::WaitSeconds{10};
    (void)resource;
    *finished = true;
}
}  // namespace

TEST(Routines, WaitInGameTime) {
    TestApp app;
    std::vector<double> when;
    Object& owner = app.root().CreateChild("Owner");
    owner.StartRoutine(Ticker(&when, &app.scene, 0.1f, 3));
    EXPECT_TRUE(when.empty()) << "it runs at once only up to its first wait";
    app.advance(0.05);
    EXPECT_TRUE(when.empty());
    app.advance(0.5);
    ASSERT_EQ(when.size(), 3u);
    // Each wait ends in the first frame at or after its due time (frames of 1/60 s).
    EXPECT_NEAR(when[0], 0.1, 1.0 / 60 + 1e-9);
    EXPECT_GE(when[0], 0.1 - 1e-6);
    // Two further waits of 0.1 s lie between the first and the last entry; the small allowance
    // covers 0.1f not being exactly 0.1.
    EXPECT_GE(when[2] - when[0], 0.2 - 1e-6);
    EXPECT_EQ(app.scene.routines().size(), 0u);
}

TEST(Routines, StopAllEndsEveryRoutineOfThatOwnerOnly) {
    TestApp app;
    std::vector<double> a, b;
    Object& first = app.root().CreateChild("First");
    Object& second = app.root().CreateChild("Second");
    first.StartRoutine(Ticker(&a, &app.scene, 0.1f, 5));
    first.StartRoutine(Ticker(&a, &app.scene, 0.2f, 5));
    second.StartRoutine(Ticker(&b, &app.scene, 0.1f, 2));
    first.StopAllRoutines();
    app.advance(1);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b.size(), 2u);
}

TEST(Routines, OwnerDestroyedWhileWaitingReleasesTheRoutine) {
    // Under AddressSanitizer this also proves that nothing touches the freed frame or owner.
    for (bool deferred : {false, true}) {
        TestApp app;
        auto resource = std::make_shared<int>(7);
        bool finished = false;
        Object& owner = app.root().CreateChild("Owner");
        owner.StartRoutine(Holder(resource, &finished));
        EXPECT_EQ(resource.use_count(), 2);
        if (deferred) {
            owner.Destroy();
            // A deferred removal is carried out in this frame, which is when the routine must go.
            app.frames(1);
        } else {
            owner.DestroyNow();
        }
        EXPECT_EQ(resource.use_count(), 1) << "the routine's frame was freed with its owner";
        // Passes the 10 s wait, so a routine that was still registered would now set finished.
        app.advance(11);
        EXPECT_FALSE(finished);
        EXPECT_EQ(app.scene.routines().size(), 0u);
    }
}

TEST(Routines, ARoutineMayStopItselfAndAZeroWaitTakesAFrame) {
    TestApp app;
    Object& owner = app.root().CreateChild("Owner");
    int steps = 0;
    // The lambda captures nothing on purpose: captures live in the lambda object and not in the
    // coroutine's frame, whereas parameters are copied into the frame.
    auto selfStopping = [](Object* o, int* n) -> Routine {
        for (;;) {
            ++*n;
            // Stopping does not interrupt the running step: the body goes on to its next wait and
            // is never resumed from there. The count is thus 1 at the start, 2 and 3 in the next
            // two frames, and stays 3.
            if (*n == 3) o->StopAllRoutines();
            co_await engine::WaitSeconds{0};
        }
    };
    owner.StartRoutine(selfStopping(&owner, &steps));
    EXPECT_EQ(steps, 1);
    app.frames(1);
    EXPECT_EQ(steps, 2) << "a zero wait resumes in the next frame, not in a loop";
    app.frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(app.scene.routines().size(), 0u);
}

TEST(Routines, AFailingRoutineIsLoggedAndEnds) {
    TestApp app;
    Object& owner = app.root().CreateChild("Owner");
    auto failing = []() -> Routine {
        co_await engine::NextFrame{};
        // Thrown after a wait, so it surfaces inside a frame and not in StartRoutine; the scene
        // must log it and keep it from leaving app.frames.
        throw std::runtime_error("boom");
    };
    owner.StartRoutine(failing());
    app.frames(2);
    EXPECT_TRUE(app.logged("A routine failed: boom"));
    EXPECT_EQ(app.scene.routines().size(), 0u);
}

TEST(MainThreadQueue, WorkFromAnotherThreadRunsInsideTheFrame) {
    TestApp app;
    std::thread::id ranOn;
    std::thread worker([&] { app.scene.mainThread().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the work is queued before the checks; the pending work alone must
    // make the scene ask for a frame.
    worker.join();
    EXPECT_TRUE(app.scene.WantsFrame());
    app.frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
