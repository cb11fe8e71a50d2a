#include <memory>

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "shell/PatchController.h"
#include "shell/PatchesDatabaze.h"

namespace {

constexpr float kNoteTextSize = 40;  // the longest line of the notes fits the view

// One note view: the title and the text as its first two children, as the notes' colouring expects.
std::unique_ptr<engine::Object> MakeNoteView() {
    auto view = std::make_unique<engine::Object>("Patch");
    view->SetSize(
        {PatchController::PATCH_WIDTH, PatchController::PATCH_NAME_HEIGHT + PatchController::PATCH_OFFSET});
    auto& card = view->AddComponent<engine::Image>(engine::Color{1, 1, 1, 0.14f}, false);
    card.cornerRadius = 28;

    engine::Object& name = view->CreateChild("Name");
    ShellWidgets::PlaceTop(name, 40, 120, 40);
    auto& nameText = name.AddComponent<engine::Text>("", 64.0f);
    nameText.bold = true;
    nameText.hAlign = engine::HAlign::Left;

    engine::Object& text = view->CreateChild("Text");
    text.Stretch(36, PatchController::PATCH_NAME_HEIGHT - 30, 16, PatchController::PATCH_OFFSET - 30);
    auto& body = text.AddComponent<engine::Text>("", kNoteTextSize);
    body.hAlign = engine::HAlign::Left;
    body.vAlign = engine::VAlign::Top;
    body.wrap = false;  // the notes break their own lines

    auto& patch = view->AddComponent<PatchController>();
    patch.gameObjectPatchName = nameText;
    patch.gameObjectPatchText = body;
    return view;
}

}  // namespace

void BuildPatchesPage(engine::Object& page, ShellDesign& shell) {
    // The title sits above the notes' visible area, which fills the rest of the page.
    engine::Text& title = ShellWidgets::PageTitle(page, shell, "Novinky");
    ShellWidgets::PlaceTop(title.object(), 20, 120, ShellValues::pageMargin);

    // The visible area of the notes fills the page below the title.
    engine::Object& area = page.CreateChild("NotesView");
    area.SetAnchors({0.5f, 1}, {0.5f, 1});
    area.SetPivot({0.5f, 1});
    area.SetLocalPosition({0, 0, 0});
    area.SetSize({PatchesDatabaze::PATCH_CONTAINER_HEIGHT,
                  static_cast<float>(PatchesDatabaze::PATCH_CONTAINER_STARTING_HEIGHT)});
    area.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0});  // takes the finger anywhere in the area
    auto& scroll = area.AddComponent<engine::ScrollView>();

    engine::Object& container = area.CreateChild("Container");
    container.SetSize({PatchesDatabaze::PATCH_CONTAINER_HEIGHT, 0});
    auto& layout = container.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    layout.alignment = {0.5f, 0};
    scroll.content = container;
    shell.notesContainer = container;
}

// The release notes' controller, with its container and the note view template.
void BindPatchesDatabaze(engine::Object& slot, ShellDesign& shell) {
    auto& notes = slot.AddComponent<PatchesDatabaze>();
    notes.container = shell.notesContainer;
    notes.patchPrefab = MakeNoteView;
}
