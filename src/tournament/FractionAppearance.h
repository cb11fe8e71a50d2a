#pragma once

#include <optional>
#include <string>

#include "common/Konstanty.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The six faction pictures that a faction button or icon is given in the screen design.
struct FractionSprites {
    std::string MO_sprite, NG_sprite, SO_sprite, ST_sprite, SK_sprite, ZA_sprite;
};

// How one faction is shown: its picture, its palette colour and its two-letter code.
struct FractionLook {
    std::string picture;
    Color32 colour;
    std::string code;
};

// The look of MO … ZA; none for NONE and for values outside the enumeration.
std::optional<FractionLook> LookOf(Konstanty::Frakce frakce, const FractionSprites& sprites);

// Applies picture, colour and code of a faction; for NONE only the code "Error" is written. A value outside
// the enumeration changes nothing.
void ApplyFractionLook(Konstanty::Frakce frakce, const FractionSprites& sprites, engine::Image* image,
                       engine::Text* text);
