#pragma once

#include <string>
#include <vector>

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The built-in release notes: one view per note, newest first, stacked in a container as high as they are.
class PatchesDatabaze : public engine::Behaviour {
  public:
    struct Patch {
        std::string name;
        std::string text;
        Patch(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    };

    static constexpr int MAX_PATCH_COUNT = 5;
    static constexpr float PATCH_CONTAINER_HEIGHT = 1000;  // the container's width, despite the name
    static constexpr double PATCH_CONTAINER_STARTING_HEIGHT = 1618.5;

    static inline PatchesDatabaze* instance = nullptr;

    ~PatchesDatabaze() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    engine::Ref<engine::Object> container;
    engine::Template patchPrefab;

    std::vector<Patch> patches;  // oldest first

    void CreatePatches();
    void SetPatchesColor(Color32 colour);

    // The notes the app ships with, oldest first.
    static std::vector<Patch> BuiltInPatches();
    // How far a container of this height is moved from the visible area's centre, upwards positive: a taller
    // container goes down by its excess over the visible area, halved, so that its top meets the area's top.
    static float ContainerOffset(double totalHeight);
};
