/*
 * Draws a card's values onto its screen parts, the left and right groups alike. The setters
 * inherited from ACard only store values, so UpdateCardUI must be called after them for the change
 * to be seen. SetSize and SetLook work independently of it.
 */
#include "board_v2/CardControllerV2.h"

#include <array>
#include <string>

namespace {

// A part not set in the template is skipped.
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}

// Holds references to the controller's own fields, so a pair must not outlive the call that builds
// it.
struct IconPair {
    const engine::Ref<engine::Object>& left;
    const engine::Ref<engine::Object>& right;
    bool flag;
};

}  // namespace

void CardControllerV2::SetSize(float height) {
    object().SetSize({height, 0.75f * height});
}

void CardControllerV2::UpdateCardUI() {
    const std::array<IconPair, 6> icons{{
        {handLeftGameObject, handRightGameObject, PevnePouto()},
        {hornLeftGameObject, hornRightGameObject, MahakamskyLezak()},
        {plusLeftGameObject, plusRightGameObject, Povzbuzeni()},
        {immunityLeftGameObject, immunityRightGameObject, Imunita()},
        {quenLeftGameObject, quenRightGameObject, Quen()},
        {heroLeftGameObject, heroRightGameObject, Stit()},
    }};
    const std::array<engine::Text*, 2> powers{powerLeftText.get(), powerRightText.get()};

    // A token shows its demotivation mark and nothing else; its strength text keeps what it had.
    Show(demotivaceLeftObject, Token());
    Show(demotivaceRightObject, Token());
    for (engine::Text* power : powers)
        if (power) power->object().SetActive(!Token());
    // Icons are switched off as well as on, so a card that loses a flag or becomes a token leaves
    // no old icon behind.
    for (const IconPair& icon : icons) {
        Show(icon.left, !Token() && icon.flag);
        Show(icon.right, !Token() && icon.flag);
    }
    if (Token()) return;

    // A hero is white whatever its strength; the others show how the strength stands against the base.
    engine::Color color{1, 1, 1, 1};
    // With a base of 5, a strength of 8 is green, 3 is red and 5 is black.
    if (!Stit())
        color = (Sila() > ZakladniSila()   ? Konstanty::SELECTED_GREEN
                 : Sila() < ZakladniSila() ? Konstanty::RED
                                           : Konstanty::BLACK)
                    .ToColor();
    for (engine::Text* power : powers)
        if (power) {
            power->color = color;
            power->text = std::to_string(Sila());
        }
}

// All looks are hidden first, so at most one stays visible. A player without a look in the list
// leaves the card with none; a negative value becomes a huge index and ends the same way.
void CardControllerV2::SetLook(Konstanty::Player_enum player) {
    for (const auto& look : looks) Show(look, false);
    const auto index = static_cast<size_t>(player);
    if (index < looks.size()) Show(looks[index], true);
}
