#include <memory>

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellPageText.h"
#include "design/shell/ShellValues.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollView.h"
#include "shell/PatchController.h"
#include "shell/PatchesDatabaze.h"

namespace {

constexpr float kTitleTop = 20;
constexpr float kNotesTop = 150;     // the notes' visible area fills the page under the title
constexpr float kNoteTextSize = 40;  // the longest line of the notes fits the view

// One note view: the title and the text as its first two children, as the notes' colouring expects.
std::unique_ptr<engine::Object> MakeNoteView() {
    auto view = std::make_unique<engine::Object>("Patch");
    view->SetSize(
        {PatchController::PATCH_WIDTH, PatchController::PATCH_NAME_HEIGHT + PatchController::PATCH_OFFSET});
    kit::Paint(*view, ShellValues::noteCardColor, 28);

    engine::Text& name =
        kit::Label(*view, {.name = "Name",
                           .place = kit::TopBand(40, 120, 40),
                           .text = "",
                           .style = {.fontSize = 64, .bold = true, .hAlign = engine::HAlign::Left}});
    // The notes break their own lines.
    engine::Text& body = kit::Label(
        *view,
        {.place = kit::Filling(
             {36, PatchController::PATCH_NAME_HEIGHT - 30, 16, PatchController::PATCH_OFFSET - 30}),
         .text = "",
         .style = {
             .fontSize = kNoteTextSize, .hAlign = engine::HAlign::Left, .vAlign = engine::VAlign::Top}});

    auto& patch = view->AddComponent<PatchController>();
    patch.gameObjectPatchName = name;
    patch.gameObjectPatchText = body;
    return view;
}

}  // namespace

PatchesPageParts BuildPatchesPage(engine::Object& page) {
    BackgroundTinted tinted;
    engine::Text& title = shell_page::Title(page, tinted, "Novinky");
    kit::Apply(title.object(), kit::TopBand(kTitleTop, ShellValues::titleHeight, ShellValues::pageMargin));

    // The area takes the finger anywhere in it and follows the page's height; the notes' controller puts the
    // container's top at the area's top.
    engine::Object& area =
        kit::Box(page, {.name = "NotesView",
                        .place = {.anchorMin = {0.5f, 0},
                                  .anchorMax = {0.5f, 1},
                                  .position = {0, kNotesTop / 2, 0},
                                  .size = {PatchesDatabaze::PATCH_CONTAINER_HEIGHT, -kNotesTop}},
                        .colour = engine::Color{0, 0, 0, 0},
                        .catchesPointer = true});
    auto& scroll = area.AddComponent<engine::ScrollView>();

    // Centred on the middle of a visible area of the notes' own height whose top is the area's top, where the
    // notes' controller measures from.
    engine::Object& container = area.CreateChild("Container");
    kit::Apply(container,
               {.anchorMin = {0.5f, 0},
                .anchorMax = {0.5f, 0},
                .position = {0, static_cast<float>(PatchesDatabaze::PATCH_CONTAINER_STARTING_HEIGHT / 2), 0},
                .size = {PatchesDatabaze::PATCH_CONTAINER_HEIGHT, 0}});
    auto& layout = container.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    layout.alignment = {0.5f, 0};
    scroll.content = container;
    return {container, std::move(tinted)};
}

void BindPatchesDatabaze(engine::Object& slot, const PatchesPageParts& patches) {
    auto& notes = slot.AddComponent<PatchesDatabaze>();
    notes.container = patches.notesContainer;
    notes.patchPrefab = MakeNoteView;
}
