#pragma once

#include <functional>
#include <string>

#include "common/AppConfig.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "engine/Object.h"
#include "engine/Text.h"

class CardEditControllerVesk;
class VeskManager;

// The tray, the editor panel, the last-played-card panel, and the bindings of the drop and move areas.
void BuildVeskBoardActions(engine::Object& veskPage, const ControllerSlots& slots, const AppConfig& config);

// The card editor panel ("CardEditPanel", hidden), filling `parent`; buttons call VeskManager::instance.
CardEditControllerVesk& BuildVeskEditor(engine::Object& parent);
// The effects tray ("EffectsTray", hidden) with one draggable item per kind, and the control that opens it
// ("BtnEfekty"). Fills the last-played-card fields of `manager` from the tray's last-card item.
engine::Object& BuildVeskTray(engine::Object& parent, VeskManager& manager);

// Small building blocks shared by the panels above.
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
