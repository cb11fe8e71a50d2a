/*
 * Fills the game screen's labels and icons from a Turnaj record, both players in one pass. It
 * reads the record once per call, so later changes to the record need another Show.
 */
#include "tournament/TurnajGameScreen.h"

#include "tournament/FractionIconController.h"

std::string TurnajGameScreen::MatchLengthText(Konstanty::GameType type) {
    switch (type) {
        case Konstanty::GameType::BO3:
            return "Na dvě vítězné hry (BO3)";
        case Konstanty::GameType::BO5:
            return "Na tři vítězné hry (BO5)";
        default:
            return "Délka zápasu nezvolena";
    }
}

std::string TurnajGameScreen::BannedText(Konstanty::Frakce banned) {
    // Empty sprites are enough, as only the code is read from the look.
    std::optional<FractionLook> look = LookOf(banned, {});
    return "Zakázaná frakce: " + (look ? look->code : std::string("žádná"));
}

void TurnajGameScreen::Show(const Turnaj& turnaj) {
    // Without a current game both picks are NONE, and the icons then show no picture and the text
    // "Error".
    GameData2::Picks picks = turnaj.CurrentPicks();
    for (size_t p = 0; p < 2; ++p) {
        if (nickTexts[p]) nickTexts[p]->text = turnaj.Nicks()[p];
        if (bannedTexts[p]) bannedTexts[p]->text = BannedText(turnaj.BannedFractions()[p]);
        if (matchLengthTexts[p]) matchLengthTexts[p]->text = MatchLengthText(turnaj.GameType());
        if (pickedIcons[p]) pickedIcons[p]->SetFraction(picks[p]);
    }
}
