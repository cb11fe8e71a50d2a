#pragma once

#include <array>

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "design/board/BoardPage.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class CardController;
class KardelHistory;
class KardelManager;

// One row of the classic board as the page builds it: container, row object, effect area, total and drop
// area (the classic board moves no cards, so it has no move areas).
using KardelRowParts = board::RowParts;

struct KardelEditorParts {
    engine::Object* panel = nullptr;  // covers the page while a card is edited
    CardController* card = nullptr;   // the editor card, which carries the controls below
    engine::Object* trash = nullptr;  // the delete control, turned with the editor card
    engine::Object* confirm = nullptr;
    std::array<engine::Object*, 4> steps{};  // strength steps, in the order of kardel_editor::kSteps
    std::array<engine::Object*, 4> flags{};  // hero, bond, horn, plus
};

// The shared board page (rows, halves, centre panel with both totals, moving parent) and what is the classic
// board's own.
struct KardelPageParts : board::BoardPageParts {
    KardelManager* manager = nullptr;
    KardelHistory* history = nullptr;
    std::array<engine::Object*, 4> trayItems{};  // new card, weather, horn, clear weather
    KardelEditorParts editor;
};

// The classic board on `page` (1080 wide, as tall as the screen allows): both halves, the centre panel
// with the totals and the tray, the editor, KardelManager on its controller slot, bound to all of it, and the
// round's history.
KardelPageParts BuildKardelPage(engine::Object& page, const ControllerSlots& slots, const AppConfig& config);

// Parts of the page built in their own files.
std::array<engine::Object*, 4> BuildKardelTray(engine::Object& centerPanel);
// Undo, redo and the history button in the centre panel, the editor's undo, the history panel
// ("HistoryPanel", hidden) and KardelHistory on its own slot, made after the manager's. The board is kept in
// config.dataDir for a restart; without a data folder nothing is kept.
KardelHistory& BuildKardelHistory(engine::Object& page, const ControllerSlots& slots,
                                  const KardelPageParts& parts, const AppConfig& config);
// The editor panel ("CardEditPanel", hidden) over `page`; its confirm and delete controls act on `manager`
// (while it exists).
KardelEditorParts BuildKardelEditor(engine::Object& page, engine::Ref<KardelManager> manager);

namespace kardel_editor {
inline constexpr int kSteps[] = {-5, -1, 1, 5};
}
