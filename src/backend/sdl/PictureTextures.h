#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "backend/sdl/TextureCache.h"

namespace backend {

// Textures of the pictures in engine::PictureLibrary for one renderer: each picture as made, and scaled
// to the pixel sizes it is drawn at (a background at the window's size), so that a frame copies it pixel
// for pixel instead of scaling it again.
class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Null when the id is unknown or the picture is empty.
    SDL_Texture* Get(std::string_view id);

    struct SizeKey {
        std::string id;
        int width = 0, height = 0;
        friend auto operator<=>(const SizeKey&, const SizeKey&) = default;
    };
    using Scaled = TextureCache<SizeKey>::Entry;
    // The picture scaled smoothly to width x height pixels; its texture is null when the id is unknown.
    const Scaled& GetAtSize(std::string_view id, int width, int height);
    // Ends one drawing pass: sizes no longer drawn (the window was resized) are dropped soon.
    void EndDraw() { scaled_.EndDraw(); }
    size_t scaledSizes() const { return scaled_.size(); }

    // Scaled sizes are large (a whole window each): keep them only across a few passes.
    static constexpr std::uint64_t kKeepScaledDraws = 2;

  private:
    Scaled Scale(std::string_view id, int width, int height);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
    TextureCache<SizeKey> scaled_{kKeepScaledDraws};
};

}  // namespace backend
