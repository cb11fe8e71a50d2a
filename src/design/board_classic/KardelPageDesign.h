#pragma once

#include <array>

#include "common/AppConfig.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"
#include "engine/Text.h"

class CardController;
class KardelHistory;
class KardelManager;

// One row of the classic board as the page builds it.
struct KardelRowParts {
    engine::Object* strip = nullptr;    // the row's container
    engine::Object* cards = nullptr;    // the row object: its children are its cards
    engine::Object* effects = nullptr;  // the effect area
    engine::Text* total = nullptr;
    engine::Object* dropArea = nullptr;  // the container's last child, shown while an icon is dragged
};

struct KardelEditorParts {
    engine::Object* panel = nullptr;  // covers the page while a card is edited
    CardController* card = nullptr;   // the editor card, which carries the controls below
    engine::Object* trash = nullptr;  // the delete control, turned with the editor card
    engine::Object* confirm = nullptr;
    std::array<engine::Object*, 4> steps{};  // strength steps, in the order of kardel_editor::kSteps
    std::array<engine::Object*, 4> flags{};  // hero, bond, horn, plus
};

// Everything the classic board's page is made of, for the app's design and for tests.
struct KardelPageParts {
    KardelManager* manager = nullptr;
    KardelHistory* history = nullptr;
    std::array<KardelRowParts, 6> rows{};
    engine::Object* centerPanel = nullptr;
    engine::Text* p1Sum = nullptr;
    engine::Text* p2Sum = nullptr;
    std::array<engine::Object*, 4> trayItems{};  // new card, weather, horn, clear weather
    engine::Object* movingCardParent = nullptr;
    KardelEditorParts editor;
};

// The classic board on `page` (1080 x 1770): both halves, the centre panel with the totals and the tray,
// the editor, KardelManager on its controller slot, bound to all of it, and the round's history.
KardelPageParts BuildKardelPage(engine::Object& page, const ControllerSlots& slots, const AppConfig& config);

// Parts of the page built in their own files.
std::array<engine::Object*, 4> BuildKardelTray(engine::Object& centerPanel);
// Undo, redo and the history button in the centre panel, the editor's undo, the history panel
// ("HistoryPanel", hidden) and KardelHistory on its own slot, made after the manager's. The board is kept in
// config.dataDir for a restart; without a data folder nothing is kept.
KardelHistory& BuildKardelHistory(engine::Object& page, const ControllerSlots& slots,
                                  const KardelPageParts& parts, const AppConfig& config);
KardelEditorParts BuildKardelEditor(engine::Object& page);

namespace kardel_editor {
inline constexpr int kSteps[] = {-5, -1, 1, 5};
}
