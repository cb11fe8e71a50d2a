#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tournament/Turnaj.h"

class FractionIconController;

// The game screen of a tournament match: for each player his nick, the faction he plays, the faction the
// opponent banned him, and the match length for both.
class TurnajGameScreen : public engine::Component {
  public:
    // --- set in the screen design; by player ---
    std::array<engine::Ref<engine::Text>, 2> nickTexts, bannedTexts, matchLengthTexts;
    std::array<engine::Ref<FractionIconController>, 2> pickedIcons;

    void Show(const Turnaj& turnaj);

    static std::string MatchLengthText(Konstanty::GameType type);
    static std::string BannedText(Konstanty::Frakce banned);
};
