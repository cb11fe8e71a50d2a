#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/TextureCache.h"
#include "engine/Text.h"

namespace backend {

// Text rendered once into a texture and reused while the same label is drawn, keyed by everything that
// changes its pixels. Textures not drawn for a while are dropped.
class TextCache {
  public:
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0 = one line
        int fitWidth = 0;   // pixels the label is wide; a word (or a line) wider than this shrinks the font
        std::uint32_t rgba = 0;
        engine::HAlign align = engine::HAlign::Left;
        auto Tie() const { return std::tie(text, pixelSize, bold, wrapWidth, fitWidth, rgba, align); }
        friend bool operator<(const Key& a, const Key& b) { return a.Tie() < b.Tie(); }
    };
    using Entry = TextureCache<Key>::Entry;

    TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    const Entry& Get(const Key& key);
    // Width in pixels of one line of text.
    int MeasureWidth(const std::string& text, int pixelSize, bool bold);
    // Ends one drawing pass: drops textures not used in the last kKeepDraws passes.
    void EndDraw() { entries_.EndDraw(); }
    size_t size() const { return entries_.size(); }

    static constexpr std::uint64_t kKeepDraws = 120;
    static constexpr int kMinPixelSize = 6;

  private:
    Entry Render(const Key& key);
    // The largest size up to pixelSize at which no word (wrapped text) or line fits outside `width`, so
    // that a long word is never broken in the middle.
    int FittingSize(const std::string& text, int pixelSize, bool bold, int width, bool wrapped);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    TextureCache<Key> entries_{kKeepDraws};
};

}  // namespace backend
