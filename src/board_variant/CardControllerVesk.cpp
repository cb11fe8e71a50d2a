#include "board_variant/CardControllerVesk.h"

#include "board_variant/VeskManager.h"
#include "common/ColourContrast.h"
#include "common/TurnSafeNumber.h"

namespace {

// The parts of a card's view, one bit each; both ends always show the same.
constexpr unsigned kPower = 1u << 0, kDemotivace = 1u << 1, kHero = 1u << 2, kHand = 1u << 3, kHorn = 1u << 4,
                   kPlus = 1u << 5, kImmunity = 1u << 6, kQuen = 1u << 7;

unsigned PartsShown(const Konstanty::CardVesk& c) {
    // A demotivated card counts nothing, so it shows nothing but the demotivation marker.
    if (c.Demotivace()) return kDemotivace;
    return kPower | (c.Stit() ? kHero : 0) | (c.PevnePouto() ? kHand : 0) | (c.Pivo() ? kHorn : 0) |
           (c.Povzbuzeni() ? kPlus : 0) | (c.Imunita() ? kImmunity : 0) | (c.Quen() ? kQuen : 0);
}

engine::Color PowerColor(const Konstanty::CardVesk& c) {
    // A hero is white whatever its boost did to the strength.
    if (c.Stit()) return {1, 1, 1, 1};
    if (c.Sila() > c.ZakladniSila()) return Konstanty::SELECTED_GREEN.ToColor();
    if (c.Sila() < c.ZakladniSila()) return Konstanty::RED.ToColor();
    return Konstanty::BLACK.ToColor();
}

void Show(const engine::Ref<engine::Object>& part, bool shown) {
    if (engine::Object* o = part.get()) o->SetActive(shown);
}

void Show(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.get()) t->object().SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, std::int32_t value, engine::Color color) {
    // Writes only what differs, so a label that keeps its text and colour needs no new picture.
    if (engine::Text* t = label.get()) WriteTurnSafe(*t, value, color);
}

}  // namespace

void CardControllerVesk::OnCreate() {
    object().SetTag("NewObject");
}

void CardControllerVesk::UpdateCard() {
    // Only the parts that differ from what the view last showed are touched; the first refresh sets all.
    if (shown_ && shown_->CompareValues(card) && shown_->Sila() == card.Sila()) return;
    const unsigned parts = PartsShown(card);
    const unsigned before = shown_ ? PartsShown(*shown_) : ~parts;
    const unsigned changed = parts ^ before;
    auto update = [&](unsigned part, const auto& first, const auto& second) {
        if (!(changed & part)) return;
        Show(first, (parts & part) != 0);
        Show(second, (parts & part) != 0);
    };
    update(kDemotivace, demotivaceLeftObject, demotivaceRightObject);
    update(kPower, powerLeftText, powerRightText);
    update(kHero, heroLeftGameObject, heroRightGameObject);
    update(kHand, handLeftGameObject, handRightGameObject);
    update(kHorn, hornLeftGameObject, hornRightGameObject);
    update(kPlus, plusLeftGameObject, plusRightGameObject);
    update(kImmunity, immunityLeftGameObject, immunityRightGameObject);
    update(kQuen, quenLeftGameObject, quenRightGameObject);

    const engine::Color color = PowerColor(card);
    const bool labelsAsShown =
        shown_ && (before & kPower) && shown_->Sila() == card.Sila() && PowerColor(*shown_) == color;
    if ((parts & kPower) && !labelsAsShown) {
        Write(powerLeftText, card.Sila(), color);
        Write(powerRightText, card.Sila(), color);
    }
    const bool ground = (parts & kPower) && IsLight(color);
    Show(powerLeftGround, ground);
    Show(powerRightGround, ground);
    shown_ = card;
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
