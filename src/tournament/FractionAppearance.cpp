/*
 * Maps a faction to its picture, palette colour and code, and writes that look onto an image and a
 * label. ApplyFractionLook handles NONE itself and asks LookOf for the rest; an empty answer
 * leaves both targets as they were.
 */
#include "tournament/FractionAppearance.h"

std::optional<FractionLook> LookOf(Konstanty::Frakce frakce, const FractionSprites& s) {
    using F = Konstanty::Frakce;
    switch (frakce) {
        case F::MO:
            return FractionLook{s.MO_sprite, Konstanty::FRACTION_MO, "MO"};
        case F::NG:
            return FractionLook{s.NG_sprite, Konstanty::FRACTION_NG, "NG"};
        case F::SK:
            return FractionLook{s.SK_sprite, Konstanty::FRACTION_SK, "SK"};
        case F::SO:
            return FractionLook{s.SO_sprite, Konstanty::FRACTION_SO, "SO"};
        case F::ST:
            return FractionLook{s.ST_sprite, Konstanty::FRACTION_ST, "ST"};
        case F::ZA:
            return FractionLook{s.ZA_sprite, Konstanty::FRACTION_ZA, "ZA"};
        case F::NONE:
            break;
    }
    return std::nullopt;
}

void ApplyFractionLook(Konstanty::Frakce frakce, const FractionSprites& sprites, engine::Image* image,
                       engine::Text* text) {
    if (frakce == Konstanty::Frakce::NONE) {
        // The image keeps its earlier picture and colour here, so a caller that wants it empty
        // clears the picture itself, as FractionIconController does.
        if (text) text->text = "Error";
        return;
    }
    std::optional<FractionLook> look = LookOf(frakce, sprites);
    if (!look) return;
    if (image) {
        image->picture = look->picture;
        // This replaces the alpha too, so any dimming has to be applied after this call.
        image->color = look->colour.ToColor();
    }
    if (text) text->text = look->code;
}
