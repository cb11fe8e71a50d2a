#include "shell/PatchesDatabaze.h"

#include "shell/NastaveniManager.h"
#include "shell/PatchController.h"

PatchesDatabaze::~PatchesDatabaze() {
    if (instance == this) instance = nullptr;
}

void PatchesDatabaze::OnCreate() {
    instance = this;
}

void PatchesDatabaze::OnFirstRun() {
    patches = BuiltInPatches();
    CreatePatches();
}

float PatchesDatabaze::ContainerOffset(double totalHeight) {
    return static_cast<float>(-(totalHeight - PATCH_CONTAINER_STARTING_HEIGHT) / 2);
}

void PatchesDatabaze::CreatePatches() {
    if (!container || !patchPrefab) return;
    engine::Object& box = *container;
    int count = static_cast<int>(patches.size());
    for (int i = count - 1; i >= 0 && i >= count - MAX_PATCH_COUNT; --i) {
        engine::Object& view = engine::Instantiate(patchPrefab, box);
        if (auto* patch = view.GetComponent<PatchController>()) {
            patch->SetPatchName(patches[static_cast<size_t>(i)].name);
            patch->SetPatchText(patches[static_cast<size_t>(i)].text);
        }
    }

    if (NastaveniManager* settings = NastaveniManager::instance)
        if (const NastaveniManager::Background* entry = settings->CurrentBackground())
            SetPatchesColor(Konstanty::textColors[static_cast<size_t>(entry->color)]);

    float total = 0;
    for (size_t k = box.childCount(); k-- > 0;) total += box.child(k)->size().y;
    box.SetSize({PATCH_CONTAINER_HEIGHT, total});

    if (total > PATCH_CONTAINER_STARTING_HEIGHT) {
        // The offset is upwards from the centre of a visible area PATCH_CONTAINER_STARTING_HEIGHT high whose
        // top is the area's top: on the reference screen that is the area itself, and on a shorter or taller
        // screen the notes still start at its top. Our y grows downwards from the screen's top.
        engine::Object* area = box.parent();
        float areaMiddleY =
            area ? area->worldBounds().y + static_cast<float>(PATCH_CONTAINER_STARTING_HEIGHT / 2)
                 : box.worldPosition().y;
        engine::Vec3 p = box.worldPosition();
        box.SetWorldPosition({p.x, areaMiddleY - ContainerOffset(total), 0});
    }
}

void PatchesDatabaze::SetPatchesColor(Color32 colour) {
    if (!container) return;
    engine::Color c = colour.ToColor();
    for (const auto& view : container->children()) {
        for (size_t k = 0; k < 2; ++k)
            if (engine::Object* label = view->child(k))
                if (auto* text = label->GetComponent<engine::Text>()) text->color = c;
    }
}
