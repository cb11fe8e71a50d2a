#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The component of a card object on the variant board: it owns the card's record, shows it at both ends of
// the card and opens the editor when the card is tapped. The score engine reads and writes the record only
// through the properties below.
class CardControllerVesk : public engine::Behaviour {
  public:
    // --- set in the card template: the first end, then the second; both always show the same ---
    engine::Ref<engine::Text> powerLeftText;
    engine::Ref<engine::Object> demotivaceLeftObject, handLeftGameObject, hornLeftGameObject,
        plusLeftGameObject, immunityLeftGameObject, heroLeftGameObject, quenLeftGameObject;
    engine::Ref<engine::Text> powerRightText;
    engine::Ref<engine::Object> demotivaceRightObject, handRightGameObject, hornRightGameObject,
        plusRightGameObject, immunityRightGameObject, heroRightGameObject, quenRightGameObject;
    // The dark ground under each end's strength, shown while the strength is written in a light ink.
    engine::Ref<engine::Object> powerLeftGround, powerRightGround;
    // Index 0 is the look of player 1's rows, index 1 that of player 2's rows.
    std::vector<engine::Ref<engine::Object>> looks;

    Konstanty::CardVesk card;  // all zeros until the board actions give it a record

    void OnCreate() override;

    void UpdateCard();
    void OpenEdit();
    void setLook(int look);

    // --- properties ---
    const Konstanty::CardVesk& Card() const { return card; }
    void SetCard(const Konstanty::CardVesk& c) { card.SetValues(c); }
    std::int32_t BasePower() const { return card.ZakladniSila(); }
    void SetBasePower(std::int32_t v) { card.SetZakladniSila(v); }
    std::int32_t Power() const { return card.Sila(); }
    void SetPower(std::int32_t v) { card.SetSila(v); }
    std::int32_t Zesileni() const { return card.Zesileni(); }
    void SetZesileni(std::int32_t v) { card.SetZesileni(v); }
    bool Hero() const { return card.Stit(); }
    void SetHero(bool v) { card.SetStit(v); }
    bool Hand() const { return card.PevnePouto(); }
    void SetHand(bool v) { card.SetPevnePouto(v); }
    bool Horn() const { return card.Pivo(); }
    void SetHorn(bool v) { card.SetPivo(v); }
    bool Plus() const { return card.Povzbuzeni(); }
    void SetPlus(bool v) { card.SetPovzbuzeni(v); }
    bool Immunity() const { return card.Imunita(); }
    void SetImmunity(bool v) { card.SetImunita(v); }
    bool Demotivace() const { return card.Demotivace(); }
    void SetDemotivace(bool v) { card.SetDemotivace(v); }
    bool Quen() const { return card.Quen(); }
    void SetQuen(bool v) { card.SetQuen(v); }

  private:
    // The record the view last showed. Every recount refreshes every card, and most cards come out as they
    // were: a refresh touches only the labels and markers whose content differs from it.
    std::optional<Konstanty::CardVesk> shown_;
};
