/*
 * Pins down in which frame and in which order the engine calls a component's lifecycle methods.
 * Probe components append "name:event" strings to a journal owned by the test, app.frames(n) steps
 * the scene, and the journal is compared whole, so an extra, missing or reordered call fails.
 * Clearing the journal between steps limits a comparison to the calls made since. Further cases
 * change the tree from inside a callback and check what the running step still visits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LayoutGroup.h"
#include "support/TestApp.h"

using engine::Object;

namespace {
// Records its lifecycle calls into a shared journal.
struct Probe : engine::Behaviour {
    explicit Probe(std::vector<std::string>* journal, std::string name)
        : journal(journal), name(std::move(name)) {}
    std::vector<std::string>* journal;
    std::string name;
    // Keeps its default until OnFirstRun copies the laid-out size into it, so a test can tell
    // whether layout came before that call.
    engine::Vec2 sizeAtFirstRun{};
    // Empty unless a test sets it; it lets a test change the tree in the middle of the frame
    // traversal.
    std::function<void(Probe&)> onFrame;
    void OnCreate() override { journal->push_back(name + ":create"); }
    void OnFirstRun() override {
        sizeAtFirstRun = object().layoutSize();
        journal->push_back(name + ":first");
    }
    void OnFrame() override {
        // Journalled before the callback runs, so whatever the callback causes, such as
        // "b:destroyed", is listed after this probe's own frame entry.
        journal->push_back(name + ":frame");
        if (onFrame) onFrame(*this);
    }
    void OnPause(bool p) override { journal->push_back(name + (p ? ":pause" : ":resume")); }
    void OnQuit() override { journal->push_back(name + ":quit"); }
    void OnDestroyed() override { journal->push_back(name + ":destroyed"); }
};
}  // namespace

TEST(Lifecycle, CreationBeforeFirstRunAndFirstRunWhenActive) {
    std::vector<std::string> j;  // outlives the app, which reports its removals into it
    TestApp app;
    Object& shown = app.root().CreateChild("Shown");
    shown.AddComponent<Probe>(&j, "a");
    Object& hidden = app.root().CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(&j, "b");
    EXPECT_TRUE(j.empty()) << "creation waits until the design has set the fields";

    app.frames(1);
    // Creation is a pass of its own: "b:create" stands before "a:first" although A comes earlier
    // in the tree. The inactive object is created too, and only its first run and frame calls wait
    // for activation.
    EXPECT_EQ(j, (std::vector<std::string>{"a:create", "b:create", "a:first", "a:frame"}));
    j.clear();
    hidden.SetActive(true);
    app.frames(2);
    // The first of the two frames gives "b:first", "a:frame", "b:frame" and the second only the
    // two frame calls. First runs come before the frame calls, so B's stands ahead of A's step.
    EXPECT_EQ(j, (std::vector<std::string>{"b:first", "a:frame", "b:frame", "a:frame", "b:frame"}));

    j.clear();
    app.scene.NotifyPause(true);
    app.scene.NotifyQuit();
    EXPECT_EQ(j, (std::vector<std::string>{"a:pause", "b:pause", "a:quit", "b:quit"}));
    j.clear();
    shown.DestroyNow();
    EXPECT_EQ(j, (std::vector<std::string>{"a:destroyed"}));
}

TEST(Lifecycle, FirstRunReadsLaidOutSizes) {
    std::vector<std::string> j;  // outlives the app, which reports its removals into it
    TestApp app;
    Object& half = app.root().CreateChild("Half");
    half.SetSize({1080, 900});
    auto& group = half.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    group.controlChildWidth = true;
    Object& row = half.CreateChild("Row");
    row.SetSize({10, 250});
    auto& probe = row.AddComponent<Probe>(&j, "row");
    app.frames(1);
    // The row asks for 10 x 250; the group overrides the width with its own 1080 and leaves the
    // height. Seeing 10 here would mean the first run came before the layout.
    EXPECT_EQ(probe.sizeAtFirstRun, (engine::Vec2{1080, 250}));
}

TEST(Lifecycle, InstantiatedTemplatesAreCreatedAtOnce) {
    std::vector<std::string> j;  // outlives the app, which reports its removals into it
    TestApp app;
    // A template is a callable that builds a fresh, unattached object on each call and hands over
    // its ownership.
    engine::Template card = [&j] {
        auto o = std::make_unique<Object>("Card");
        o->AddComponent<Probe>(&j, "card");
        return o;
    };
    app.frames(1);
    Object& row = app.root().CreateChild("Row");
    row.SetLocalPosition({300, 400, 0});
    // The position is in world space: the result is expected at (50, 60) although the row itself
    // is moved by (300, 400).
    Object& c = engine::Instantiate(card, row, {50, 60, 0}, {0, 0, 180});
    EXPECT_EQ(j, (std::vector<std::string>{"card:create"}));
    EXPECT_EQ(c.parent(), &row);
    EXPECT_NEAR(c.worldPosition().x, 50, 1e-3);
    EXPECT_NEAR(c.worldPosition().y, 60, 1e-3);
    app.frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"card:create", "card:first", "card:frame"}));
}

TEST(Lifecycle, StructuralChangesDuringTheFrameStepFollowOneRule) {
    // Objects removed during the step are skipped; objects added or activated during it join next frame.
    std::vector<std::string> j;  // outlives the app, which reports its removals into it
    TestApp app;
    Object& a = app.root().CreateChild("A");
    Object& b = app.root().CreateChild("B");
    Object& c = app.root().CreateChild("C");
    auto& pa = a.AddComponent<Probe>(&j, "a");
    b.AddComponent<Probe>(&j, "b");
    c.AddComponent<Probe>(&j, "c");
    app.frames(1);
    j.clear();

    int frame = 0;
    pa.onFrame = [&](Probe&) {
        // The callback runs again in the second frame, when b refers to an object that no longer
        // exists, so the changes must happen only once.
        if (frame++ != 0) return;
        b.DestroyNow();                                            // later in this traversal: skipped
        app.root().CreateChild("D").AddComponent<Probe>(&j, "d");  // joins next frame
        c.SetParent(a);                                            // moved: still visited once
    };
    app.frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"a:frame", "b:destroyed", "c:frame"}));
    j.clear();
    app.frames(1);
    // D is created and first run at the start of this frame. The traversal is depth first: A, then
    // C, which is now A's child, then D.
    EXPECT_EQ(j, (std::vector<std::string>{"d:create", "d:first", "a:frame", "c:frame", "d:frame"}));
}

TEST(Lifecycle, AnObjectDestroyingItselfInItsStep) {
    std::vector<std::string> j;  // outlives the app, which reports its removals into it
    TestApp app;
    Object& a = app.root().CreateChild("A");
    a.AddComponent<Probe>(&j, "a").onFrame = [](Probe& p) { p.object().Destroy(); };
    // The weak reference is what may be examined after the frame; the plain reference a dangles
    // once the deferred removal has been carried out.
    engine::Ref<Object> ref(a);
    app.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(j.back(), "a:destroyed");
}

TEST(Lifecycle, ACreationStepOrVisitorThatRemovesObjectsIsSafe) {
    // Under AddressSanitizer: nothing touches the removed objects afterwards.
    struct RemovesNextSibling : engine::Behaviour {
        void OnCreate() override {
            Object* parent = object().parent();
            // While First is being created, child(1) is Second, whose own creation is still
            // pending. The count check keeps the index valid when only one child is left.
            if (parent && parent->childCount() > 1) parent->child(1)->DestroyNow();
        }
    };
    TestApp app;
    Object& box = app.root().CreateChild("Box");
    box.CreateChild("First").AddComponent<RemovesNextSibling>();
    box.CreateChild("Second").AddComponent<RemovesNextSibling>();
    app.frames(1);
    EXPECT_EQ(box.childCount(), 1u);

    int visited = 0;
    for (int i = 0; i < 3; ++i) box.CreateChild("Leaf");
    box.Visit([&](Object& o) {
        ++visited;
        // The name is read before the removal, because o dangles as soon as DestroyNow returns.
        if (o.name() == "Leaf") o.DestroyNow();
    });
    // Box itself, First and the three leaves make five visits: removing a leaf during its own
    // visit must not make the walk skip the next one.
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(box.childCount(), 1u);
}
