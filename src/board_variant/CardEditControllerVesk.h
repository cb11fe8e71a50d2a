#pragma once

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The card editor: a copy of one card's record, shown and changed by two relative sliders and seven
// toggles. Nothing on the board changes until VeskManager::CloseEdit reads the buffer back.
class CardEditControllerVesk : public engine::Behaviour {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> zesileniText;
    engine::Ref<engine::Object> stitGameObject;
    engine::Ref<engine::Object> pevnePoutoGameObject;
    engine::Ref<engine::Object> pivoGameObject;
    engine::Ref<engine::Object> povzbuzeniGameObject;
    engine::Ref<engine::Object> imunitaGameObject;
    engine::Ref<engine::Object> demotivaceGameObject;
    engine::Ref<engine::Object> quenGameObject;
    engine::Ref<engine::Object> kosGameObject;
    engine::Ref<engine::Object> duplikaceGameObject;
    engine::Ref<engine::Object> effectPanelGameObject;
    engine::Ref<engine::Object> effectScrollMaskGameObject;
    engine::Ref<engine::Object> effectScrollGameObject;

    // (0, 0, 0) until the first UpdateUI takes the effect panel's position.
    engine::Vec3 effectPanelStartPosition{};

    const Konstanty::CardVesk& Card() const { return card; }
    void SetCard(const Konstanty::CardVesk& c) { card = c; }

    void UpdateCard(const Konstanty::CardVesk& newCard);
    void UpdateUI();
    void SetOrientation(int row);
    void setZakladniSila(int up);
    void addZesileni(int up);
    void setStit();
    void setPevnePouto();
    void setPivo();
    void setPovzbuzeni();
    void setImunita();
    void setDemotivace();
    void setQuen();

  private:
    // Whether the effect panel's content is turned half round against its mask (player 2 reads it).
    bool ContentTurned() const;
    void ShowNumbers();
    void ShowToggles();

    Konstanty::CardVesk card;
};
