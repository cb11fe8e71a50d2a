#include "board_variant/CardControllerVesk.h"

#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "board_variant/VeskManager.h"

namespace {

void Show(const engine::Ref<engine::Object>& marker, bool shown) {
    if (engine::Object* o = marker.get()) o->SetActive(shown);
}

void ShowPower(const engine::Ref<engine::Text>& label, bool shown, std::string_view text,
               engine::Color color) {
    engine::Text* t = label.get();
    if (!t) return;
    t->object().SetActive(shown);
    if (!shown) return;
    // Most recounts leave most cards as they were: a label that keeps its text and colour is not written,
    // so it needs no new picture.
    if (t->text != text) t->text = text;
    if (t->color != color) t->color = color;
}

}  // namespace

void CardControllerVesk::OnCreate() {
    object().SetTag("NewObject");
}

void CardControllerVesk::UpdateCard() {
    if (shown_ && shown_->CompareValues(card) && shown_->Sila() == card.Sila()) return;
    shown_ = card;
    // A demotivated card counts nothing, so it shows nothing but the demotivation marker.
    const bool demotivated = card.Demotivace();
    Show(demotivaceLeftObject, demotivated);
    Show(demotivaceRightObject, demotivated);
    if (demotivated) {
        ShowPower(powerLeftText, false, {}, {});
        ShowPower(powerRightText, false, {}, {});
        for (auto* marker :
             {&handLeftGameObject, &hornLeftGameObject, &plusLeftGameObject, &immunityLeftGameObject,
              &heroLeftGameObject, &quenLeftGameObject, &handRightGameObject, &hornRightGameObject,
              &plusRightGameObject, &immunityRightGameObject, &heroRightGameObject, &quenRightGameObject})
            Show(*marker, false);
        return;
    }

    // A hero is white whatever its boost did to the strength.
    engine::Color color{1, 1, 1, 1};
    if (!card.Stit()) {
        if (card.Sila() > card.ZakladniSila())
            color = Konstanty::SELECTED_GREEN.ToColor();
        else if (card.Sila() < card.ZakladniSila())
            color = Konstanty::RED.ToColor();
        else
            color = Konstanty::BLACK.ToColor();
    }
    char digits[16];
    const std::string_view text(digits, std::to_chars(digits, std::end(digits), card.Sila()).ptr - digits);
    ShowPower(powerLeftText, true, text, color);
    ShowPower(powerRightText, true, text, color);

    Show(heroLeftGameObject, card.Stit());
    Show(heroRightGameObject, card.Stit());
    Show(handLeftGameObject, card.PevnePouto());
    Show(handRightGameObject, card.PevnePouto());
    Show(hornLeftGameObject, card.Pivo());
    Show(hornRightGameObject, card.Pivo());
    Show(plusLeftGameObject, card.Povzbuzeni());
    Show(plusRightGameObject, card.Povzbuzeni());
    Show(immunityLeftGameObject, card.Imunita());
    Show(immunityRightGameObject, card.Imunita());
    Show(quenLeftGameObject, card.Quen());
    Show(quenRightGameObject, card.Quen());
}

void CardControllerVesk::OpenEdit() {
    VeskManager* manager = VeskManager::instance;
    if (!manager) return;
    engine::Object* rowObject = object().parent();
    const int row = rowObject ? rowObject->GetInt("row") : 0;
    const Konstanty::CardVesk copy = card;
    manager->OpenEdit(this, copy, row);
}

void CardControllerVesk::setLook(int look) {
    for (auto& l : looks) Show(l, false);
    if (look >= 0 && static_cast<size_t>(look) < looks.size()) Show(looks[static_cast<size_t>(look)], true);
}
