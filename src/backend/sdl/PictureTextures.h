#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

namespace backend {

// Textures of the pictures in engine::PictureLibrary, made on first use for one renderer.
class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Null when the id is unknown or the picture is empty.
    SDL_Texture* Get(std::string_view id);

  private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace backend
