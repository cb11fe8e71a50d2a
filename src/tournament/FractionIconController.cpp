#include "tournament/FractionIconController.h"

#include <string>

void FractionIconController::SetFraction(Konstanty::Frakce frakce) {
    // Unlike a button, an icon shows no stale picture for a missing faction.
    if (frakce == Konstanty::Frakce::NONE && ButtonImage) ButtonImage->picture = std::string();
    ApplyFractionLook(frakce, *this, ButtonImage.get(), ButtonText.get());
}
