/*
 * Holds the card's values and copies or compares them as a group. A new flag has to be added to
 * the constructor, SetValues and CompareValues alike, or copies and comparisons will miss it.
 */
#include "board_v2/ACard.h"

ACard::ACard(std::int32_t zakladniSila, std::int32_t sila, std::int32_t zesileni, bool isStit,
             bool isPevnePouto, bool isMahakamskyLezak, bool isPovzbuzeni, bool isImunita, bool isDemotivace,
             bool isQuen)
    : _zakladniSila(zakladniSila),
      _sila(sila),
      _zesileni(zesileni),
      _isStit(isStit),
      _isPevnePouto(isPevnePouto),
      _isMahakamskyLezak(isMahakamskyLezak),
      _isPovzbuzeni(isPovzbuzeni),
      _isImunita(isImunita),
      _isDemotivace(isDemotivace),
      _isQuen(isQuen),
      _isToken(isDemotivace) {}

// The base is built afresh, not copied, so only the values come over from the source.
ACard::ACard(const ACard& card) : engine::Behaviour() {
    SetValues(card);
}

void ACard::SetValues(const ACard& card) {
    _zakladniSila = card._zakladniSila;
    _sila = card._sila;
    _zesileni = card._zesileni;
    _isStit = card._isStit;
    _isPevnePouto = card._isPevnePouto;
    _isMahakamskyLezak = card._isMahakamskyLezak;
    _isPovzbuzeni = card._isPovzbuzeni;
    _isImunita = card._isImunita;
    _isDemotivace = card._isDemotivace;
    _isQuen = card._isQuen;
    // Taken from the demotivation flag, so a token state set through SetToken alone is lost in a
    // copy.
    _isToken = card._isDemotivace;
}

// Two cards can match here with different current strengths, so a caller that cares about strength
// must compare Sila itself.
bool ACard::CompareValues(const ACard& card) const {
    return _zakladniSila == card._zakladniSila && _zesileni == card._zesileni && _isStit == card._isStit &&
           _isPevnePouto == card._isPevnePouto && _isMahakamskyLezak == card._isMahakamskyLezak &&
           _isPovzbuzeni == card._isPovzbuzeni && _isImunita == card._isImunita &&
           _isDemotivace == card._isDemotivace && _isQuen == card._isQuen;
}
