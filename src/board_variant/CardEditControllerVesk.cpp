#include "board_variant/CardEditControllerVesk.h"

#include <cmath>
#include <string>

#include "engine/Image.h"

namespace {

void Colour(const engine::Ref<engine::Object>& toggle, bool set, Color32 on, Color32 off) {
    if (!toggle) return;
    if (auto* image = toggle->GetComponent<engine::Image>()) image->color = (set ? on : off).ToColor();
}

void ColourFlag(const engine::Ref<engine::Object>& toggle, bool set) {
    Colour(toggle, set, Konstanty::SELECTED_GREEN, Konstanty::BLACK);
}

void ColourStit(const engine::Ref<engine::Object>& toggle, bool set) {
    Colour(toggle, set, Konstanty::GOLD, Konstanty::GRAY);
}

void Show(const engine::Ref<engine::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

// Sets an object's turn on the screen, whatever its parents' turns are.
void SetScreenRotationZ(engine::Object* o, float degrees) {
    if (!o) return;
    float parent = o->parent() ? o->parent()->worldRotationZ() : 0.0f;
    engine::Vec3 r = o->localRotation();
    o->SetLocalRotation({r.x, r.y, degrees - parent});
}

float ScreenTurn(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

// The position that puts the panel's rectangle where a half turn about its parent's (the mask's) centre would
// put it at `position`: the same scroll, seen from the other side of the table.
engine::Vec3 MirroredInParent(const engine::Object& panel, engine::Vec3 position) {
    const engine::Object* mask = panel.parent();
    if (!mask) return position;
    const engine::Vec2 anchor = panel.localTransform().Apply({0, 0}) - panel.localPosition().xy();
    const engine::Vec2 centre = anchor + position.xy() + panel.localRect().Center();
    const engine::Vec2 shift = (mask->localRect().Center() - centre) * 2.0f;
    return {position.x + shift.x, position.y + shift.y, position.z};
}

}  // namespace

void CardEditControllerVesk::UpdateCard(const Konstanty::CardVesk& newCard) {
    card.SetValues(newCard);
    UpdateUI();
}

void CardEditControllerVesk::UpdateUI() {
    if (powerText) {
        ShowNumbers();
        ShowToggles();
    }
    engine::Object* panel = effectPanelGameObject.get();
    if (!panel) return;
    if (effectPanelStartPosition == engine::Vec3{}) effectPanelStartPosition = panel->localPosition();
    // Every opening starts with the effect panel scrolled back to its first line. Content turned for player 2
    // begins at the mask's other edge (his top), so his start is the start position seen from his side.
    panel->SetLocalPosition(ContentTurned() ? MirroredInParent(*panel, effectPanelStartPosition)
                                            : effectPanelStartPosition);
}

bool CardEditControllerVesk::ContentTurned() const {
    const engine::Object* mask = effectScrollMaskGameObject.get();
    const engine::Object* content = effectScrollGameObject.get();
    if (!mask || !content) return false;
    return std::fabs(ScreenTurn(content->worldRotationZ() - mask->worldRotationZ()) - 180.0f) < 1.0f;
}

void CardEditControllerVesk::SetOrientation(int row) {
    const bool player2 = row > 2;
    // Parents first: the mask and the content are set relative to the screen.
    SetScreenRotationZ(&object(), player2 ? 180.0f : 0.0f);
    // The mask stays upright so the panel scrolls along the screen; the content turns for the reader.
    SetScreenRotationZ(effectScrollMaskGameObject.get(), 0.0f);
    SetScreenRotationZ(effectScrollGameObject.get(), player2 ? 180.0f : 0.0f);
}

void CardEditControllerVesk::setZakladniSila(int up) {
    int next = card.ZakladniSila() + up;
    if (next >= 0) card.SetZakladniSila(next);
    Show(powerText, card.ZakladniSila());
}

void CardEditControllerVesk::addZesileni(int up) {
    int next = card.Zesileni() + up;
    if (next >= 0) card.SetZesileni(next);
    Show(zesileniText, card.Zesileni());
}

void CardEditControllerVesk::setStit() {
    card.SetStit(!card.Stit());
    ColourStit(stitGameObject, card.Stit());
}
void CardEditControllerVesk::setPevnePouto() {
    card.SetPevnePouto(!card.PevnePouto());
    ColourFlag(pevnePoutoGameObject, card.PevnePouto());
}
void CardEditControllerVesk::setPivo() {
    card.SetPivo(!card.Pivo());
    ColourFlag(pivoGameObject, card.Pivo());
}
void CardEditControllerVesk::setPovzbuzeni() {
    card.SetPovzbuzeni(!card.Povzbuzeni());
    ColourFlag(povzbuzeniGameObject, card.Povzbuzeni());
}
void CardEditControllerVesk::setImunita() {
    card.SetImunita(!card.Imunita());
    ColourFlag(imunitaGameObject, card.Imunita());
}
void CardEditControllerVesk::setDemotivace() {
    card.SetDemotivace(!card.Demotivace());
    ColourFlag(demotivaceGameObject, card.Demotivace());
}
void CardEditControllerVesk::setQuen() {
    card.SetQuen(!card.Quen());
    ColourFlag(quenGameObject, card.Quen());
}

void CardEditControllerVesk::ShowNumbers() {
    Show(powerText, card.ZakladniSila());
    Show(zesileniText, card.Zesileni());
}

void CardEditControllerVesk::ShowToggles() {
    ColourStit(stitGameObject, card.Stit());
    ColourFlag(pevnePoutoGameObject, card.PevnePouto());
    ColourFlag(pivoGameObject, card.Pivo());
    ColourFlag(povzbuzeniGameObject, card.Povzbuzeni());
    ColourFlag(imunitaGameObject, card.Imunita());
    ColourFlag(demotivaceGameObject, card.Demotivace());
    ColourFlag(quenGameObject, card.Quen());
}
