/*
 * Turns a label into a texture and returns the stored one when the same key comes again. On a miss
 * Get calls Render, which lets FittingSize choose a font size, draws the text to a surface and
 * uploads it. Measuring and drawing take their fonts from the same source, so the size chosen
 * matches what is drawn.
 */
#include "backend/sdl/TextCache.h"

#include <algorithm>
#include <vector>

namespace backend {

const TextCache::Entry& TextCache::Get(const Key& key) {
    return entries_.Get(key, [&] { return Render(key); });
}

TextCache::Entry TextCache::Render(const Key& key) {
    Entry entry;
    // A carriage return has no glyph (the font draws a box for it); CR LF breaks a line as LF does.
    std::string shown = key.text;
    std::erase(shown, '\r');
    if (shown.empty()) return entry;
    int size = FittingSize(shown, key.pixelSize, key.bold, key.fitWidth, key.wrapWidth > 0);
    TTF_Font* font = fonts_.Get(size, key.bold);
    // Red sits in the top byte of rgba and alpha in the lowest. The glyphs are drawn at full
    // alpha, and the key's alpha is applied to the whole texture below.
    SDL_Color color{static_cast<Uint8>(key.rgba >> 24), static_cast<Uint8>(key.rgba >> 16),
                    static_cast<Uint8>(key.rgba >> 8), 255};
    SDL_Surface* surface = nullptr;
    if (key.wrapWidth > 0 || shown.find('\n') != std::string::npos) {  // 0 breaks at newlines only
        int align = key.align == engine::HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                    : key.align == engine::HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT;
        // The alignment is a setting of the font, not of the call, so it is set before each
        // wrapped rendering.
        TTF_SetFontWrappedAlign(font, align);
        surface =
            TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), color, static_cast<Uint32>(key.wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, shown.c_str(), color);
    }
    if (!surface) return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // upload worked.
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(entry.texture, static_cast<Uint8>(key.rgba & 0xff));
    }
    return entry;
}

int TextCache::FittingSize(const std::string& text, int pixelSize, bool bold, int width, bool wrapped) {
    // No width means no limit, and the size asked for stands.
    if (width <= 0) return pixelSize;
    // The pieces that may not be broken: words when the text wraps, else whole lines.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        bool cut = c == '\n' || (wrapped && c == ' ');
        if (cut)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    auto widest = [&](int size) {
        int w = 0;
        for (auto& p : pieces) w = std::max(w, MeasureWidth(p, size, bold));
        return w;
    };
    int size = pixelSize;
    // Shrinks in proportion to the overflow: size 30 with a widest piece of 200 in a width of 100
    // tries 15. Glyph widths do not scale exactly, so it measures again, up to eight times. At
    // kMinPixelSize the text is accepted even if still too wide.
    for (int tries = 0; tries < 8 && size > kMinPixelSize; ++tries) {
        int w = widest(size);
        if (w <= width) break;
        size = std::max(kMinPixelSize, std::min(size - 1, size * width / w));
    }
    return size;
}

int TextCache::MeasureWidth(const std::string& text, int pixelSize, bool bold) {
    int w = 0, h = 0;
    // Empty text and a failed measurement both count as width 0, which FittingSize takes as
    // fitting.
    if (text.empty() || TTF_SizeUTF8(fonts_.Get(pixelSize, bold), text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace backend
