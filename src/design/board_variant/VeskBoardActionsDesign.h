#pragma once

#include <functional>
#include <string>

#include "common/AppConfig.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class CardEditControllerVesk;
class VeskHistory;
class VeskManager;
struct VeskPage;

// What the board actions add to the variant page.
struct VeskBoardActions {
    engine::Object& tray;
    CardEditControllerVesk& editor;
    VeskHistory& history;
};

// The tray, the editor panel, the last-played-card panel, the round's history, and the bindings of the drop
// and move areas, all on the page that BuildVeskPage made.
VeskBoardActions BuildVeskBoardActions(const VeskPage& page, const ControllerSlots& slots,
                                       const AppConfig& config);

// The card editor panel ("CardEditPanel", hidden), filling `parent`; its close, delete and duplicate
// buttons act on `manager` (while it exists).
CardEditControllerVesk& BuildVeskEditor(engine::Object& parent, engine::Ref<VeskManager> manager);
// The effects tray ("EffectsTray", hidden) with one draggable item per kind, and the control that opens it
// ("BtnEfekty"). Fills the last-played-card fields of `manager` from the tray's last-card item.
engine::Object& BuildVeskTray(engine::Object& parent, VeskManager& manager);

// The tray's building blocks, until the tray is written in the design's kit like the rest of the page.
namespace vesk_ui {
inline constexpr float kFinger = 120;  // the smallest side of anything a finger has to hit

engine::Object& Box(engine::Object& parent, const std::string& name, engine::Vec3 position, engine::Vec2 size,
                    Color32 colour, bool catchesPointer = true);
engine::Object& Label(engine::Object& parent, const std::string& name, const std::string& text,
                      engine::Vec3 position, engine::Vec2 size, float fontSize,
                      Color32 colour = Konstanty::BLACK);
engine::Object& Button(engine::Object& parent, const std::string& name, const std::string& text,
                       engine::Vec3 position, engine::Vec2 size, Color32 colour,
                       std::function<void()> onClick, Color32 textColour = Konstanty::WHITE);
// A button and its caption, for callers that size or place the caption themselves.
struct CaptionedButton {
    engine::Object& button;
    engine::Text& caption;
};
CaptionedButton ButtonWithCaption(engine::Object& parent, const std::string& name, const std::string& text,
                                  engine::Vec3 position, engine::Vec2 size, Color32 colour,
                                  std::function<void()> onClick, Color32 textColour = Konstanty::WHITE);
}  // namespace vesk_ui
