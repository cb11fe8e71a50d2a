#pragma once

#include <cstdint>

#include "engine/Component.h"

// A card's values on the second-generation board, as a component of the card's screen object. The flags
// mean what they mean on the variant card; `Token` marks a demotivation token, which shows only its mark.
class ACard : public engine::Behaviour {
  public:
    ACard() = default;
    ACard(std::int32_t zakladniSila, std::int32_t sila, std::int32_t zesileni, bool isStit, bool isPevnePouto,
          bool isMahakamskyLezak, bool isPovzbuzeni, bool isImunita, bool isDemotivace, bool isQuen);
    // Takes over the values only: the copy belongs to no screen object.
    ACard(const ACard& card);
    ACard& operator=(const ACard&) = delete;

    // Every copy takes `Token` from `Demotivace`: a demotivated card is a token, whatever the source said.
    void SetValues(const ACard& card);
    // Equal in everything but `Sila` (the current strength) and `Token`.
    bool CompareValues(const ACard& card) const;

    // --- properties ---
    std::int32_t ZakladniSila() const { return _zakladniSila; }
    void SetZakladniSila(std::int32_t v) { _zakladniSila = v; }
    std::int32_t Sila() const { return _sila; }
    void SetSila(std::int32_t v) { _sila = v; }
    std::int32_t Zesileni() const { return _zesileni; }
    void SetZesileni(std::int32_t v) { _zesileni = v; }
    bool Stit() const { return _isStit; }
    void SetStit(bool v) { _isStit = v; }
    bool PevnePouto() const { return _isPevnePouto; }
    void SetPevnePouto(bool v) { _isPevnePouto = v; }
    bool MahakamskyLezak() const { return _isMahakamskyLezak; }
    void SetMahakamskyLezak(bool v) { _isMahakamskyLezak = v; }
    bool Povzbuzeni() const { return _isPovzbuzeni; }
    void SetPovzbuzeni(bool v) { _isPovzbuzeni = v; }
    bool Imunita() const { return _isImunita; }
    void SetImunita(bool v) { _isImunita = v; }
    bool Demotivace() const { return _isDemotivace; }
    void SetDemotivace(bool v) { _isDemotivace = v; }
    bool Quen() const { return _isQuen; }
    void SetQuen(bool v) { _isQuen = v; }
    bool Token() const { return _isToken; }
    void SetToken(bool v) { _isToken = v; }

  private:
    std::int32_t _zakladniSila = 0;
    std::int32_t _sila = 0;
    std::int32_t _zesileni = 0;
    bool _isStit = false;
    bool _isPevnePouto = false;
    bool _isMahakamskyLezak = false;
    bool _isPovzbuzeni = false;
    bool _isImunita = false;
    bool _isDemotivace = false;
    bool _isQuen = false;
    bool _isToken = false;
};
