#include "board_variant/CardEditControllerVesk.h"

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
    // Every opening starts with the effect panel scrolled back.
    panel->SetLocalPosition(effectPanelStartPosition);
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
