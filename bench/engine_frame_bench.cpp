// One frame step of a large tree, one tap and one drag dispatched through it, and the building and
// removal of many small subtrees.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backend/null/NullPlatform.h"
#include "engine/Automation.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

struct Counter : engine::Behaviour {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

struct DragItem : engine::Component {
    bool Handles(engine::PointerKind k) const override { return k == engine::PointerKind::Drag; }
};

engine::Routine Waiting(float seconds) {
    for (;;) co_await engine::WaitSeconds{seconds};
}

// 100 objects a panel: panels with layout groups, each with 99 children; every tenth child has a behaviour
// and every tenth a waiting routine. 20 panels make 2,000 objects.
struct BigScene {
    backend::NullPlatform platform;
    engine::Scene scene{platform};
    engine::Driver driver{scene};

    explicit BigScene(int panels = 20) {
        for (int p = 0; p < panels; ++p) {
            auto& panel = scene.root().CreateChild("Panel");
            panel.SetSize({1080, 90});
            auto& g = panel.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
            g.cellSize = {40, 40};
            for (int i = 0; i < 99; ++i) {
                auto& o = panel.CreateChild("Item");
                o.AddComponent<engine::Image>();
                if (i % 10 == 0) o.AddComponent<Counter>();
                if (i % 10 == 5) o.StartRoutine(Waiting(1000.0f + i));
                if (i % 3 == 0) o.AddComponent<engine::Text>("12");
            }
        }
        auto& button = scene.root().CreateChild("Button");
        button.SetSize({200, 200});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>([] {});
        auto& drag = scene.root().CreateChild("Drag");
        drag.SetSize({100, 100});
        drag.SetLocalPosition({0, 400, 0});
        drag.AddComponent<engine::Image>();
        drag.AddComponent<DragItem>();
        scene.Advance(1.0 / 60);
    }
};

size_t CountObjects(engine::Object& o) {
    size_t n = 1;
    for (auto& c : o.children()) n += CountObjects(*c);
    return n;
}

// A frame whose logic runs (200 or 2,000 behaviours) and changes nothing shown: no layout, no creation
// pass, no gathering of behaviours, nothing to draw.
void BM_FrameStep(benchmark::State& state) {
    BigScene s(static_cast<int>(state.range(0)));
    s.scene.MarkDrawn();
    for (auto _ : state) s.scene.Advance(1.0 / 60);
    state.counters["objects"] = static_cast<double>(CountObjects(s.scene.root()));
    state.counters["routines"] = static_cast<double>(s.scene.routines().size());
    state.counters["needs_draw"] = s.scene.NeedsDraw() ? 1 : 0;
}
BENCHMARK(BM_FrameStep)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// A frame in which one label of the tree changes its text: drawn, but nothing laid out.
void BM_FrameStepOneTextChanges(benchmark::State& state) {
    BigScene s(static_cast<int>(state.range(0)));
    auto* label = s.scene.root().Find("Panel/Item[3]")->GetComponent<engine::Text>();
    int n = 0;
    for (auto _ : state) {
        label->text = std::to_string(n++ % 100);
        s.scene.Advance(1.0 / 60);
        s.scene.MarkDrawn();
    }
}
BENCHMARK(BM_FrameStepOneTextChanges)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// A frame in which one item of a panel's grid is resized: that panel is laid out again, no other.
void BM_FrameStepOneSizeChanges(benchmark::State& state) {
    BigScene s(static_cast<int>(state.range(0)));
    auto* item = s.scene.root().Find("Panel/Item[3]");
    int n = 0;
    for (auto _ : state) {
        item->SetSize({40.0f + static_cast<float>(n++ % 2), 40});
        s.scene.Advance(1.0 / 60);
        s.scene.MarkDrawn();
    }
}
BENCHMARK(BM_FrameStepOneSizeChanges)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// A frame in which one labelled object is added (and the one of the previous frame removed): the creation
// and first-run steps visit the new object only, and the behaviour list is gathered again.
void BM_FrameStepOneObjectAdded(benchmark::State& state) {
    BigScene s(static_cast<int>(state.range(0)));
    engine::Object* added = nullptr;
    for (auto _ : state) {
        if (added) added->DestroyNow();
        added = &s.scene.root().CreateChild("Added");
        added->AddComponent<engine::Text>("new");
        s.scene.Advance(1.0 / 60);
        s.scene.MarkDrawn();
    }
}
BENCHMARK(BM_FrameStepOneObjectAdded)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_TapThroughTree(benchmark::State& state) {
    BigScene s;
    for (auto _ : state) s.driver.Tap("Button");  // down and up, one frame each
    state.SetLabel("two frames per tap");
}
BENCHMARK(BM_TapThroughTree)->Unit(benchmark::kMicrosecond);

void BM_HitTestOnly(benchmark::State& state) {
    BigScene s;
    for (auto _ : state) benchmark::DoNotOptimize(s.scene.events().HitTest({540, 960}));
}
BENCHMARK(BM_HitTestOnly)->Unit(benchmark::kMicrosecond);

void BM_DragThroughTree(benchmark::State& state) {
    BigScene s;
    engine::Vec2 from = s.scene.root().Find("Drag")->worldBounds().Center();
    for (auto _ : state) {
        s.scene.events().PointerDown(from);
        for (int i = 1; i <= 30; ++i) s.scene.events().PointerMove({from.x + 10.0f * i, from.y});
        s.scene.events().PointerUp({from.x + 300, from.y});
        s.scene.Advance(1.0 / 60);  // the whole gesture dispatched in one frame
    }
    state.SetLabel("down, 30 moves, drop, end + one frame");
}
BENCHMARK(BM_DragThroughTree)->Unit(benchmark::kMicrosecond);

// A card-like template: an object with a face, a label and a controller, and two labelled children.
struct Controller : engine::Component {
    int value = 0;
};

std::unique_ptr<engine::Object> MakeCard() {
    auto card = std::make_unique<engine::Object>("Card");
    card->AddComponent<engine::Image>();
    card->AddComponent<engine::Text>("7");
    card->AddComponent<Controller>();
    for (const char* name : {"Badge", "Label"}) {
        auto& child = card->CreateChild(name);
        child.AddComponent<engine::Image>();
        child.AddComponent<engine::Text>("1");
    }
    return card;
}

// Building n cards from the template under a layout group and removing them again, as a rebuilt table or
// a board restored from its file does: creation and removal of objects and components, nothing drawn.
void BM_BuildAndRemoveCards(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BigScene s(1);
    auto& parent = s.scene.root().CreateChild("Cards");
    parent.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Grid);
    const engine::Template card = MakeCard;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) engine::Instantiate(card, parent);
        s.scene.RunLayout();
        while (parent.childCount() > 0) parent.child(parent.childCount() - 1)->DestroyNow();
        s.scene.Advance(1.0 / 60);
    }
    state.counters["objects"] = 3.0 * n;
}
BENCHMARK(BM_BuildAndRemoveCards)->Arg(48)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Finding each card's controller, as a recount that gathers a row's cards does; the controller is the
// last of the card's components.
void BM_GetComponentOfCards(benchmark::State& state) {
    BigScene s(1);
    auto& parent = s.scene.root().CreateChild("Cards");
    const engine::Template card = MakeCard;
    for (int i = 0; i < 48; ++i) engine::Instantiate(card, parent);
    for (auto _ : state) {
        int sum = 0;
        for (auto& c : parent.children())
            if (auto* controller = c->GetComponent<Controller>()) sum += controller->value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GetComponentOfCards)->Unit(benchmark::kMicrosecond);

}  // namespace
