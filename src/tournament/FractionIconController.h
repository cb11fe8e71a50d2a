#pragma once

#include "common/Konstanty.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tournament/FractionAppearance.h"

// Shows one faction on an image and a label; it keeps nothing of its own.
class FractionIconController : public engine::Behaviour, public FractionSprites {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Image> ButtonImage;
    engine::Ref<engine::Text> ButtonText;

    void SetFraction(Konstanty::Frakce frakce);
};
