#include "backend/sdl/PictureTextures.h"

#include "engine/Pictures.h"

namespace backend {

PictureTextures::~PictureTextures() {
    for (auto& [id, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* PictureTextures::Get(std::string_view id) {
    if (auto it = textures_.find(id); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const engine::Picture& picture = engine::PictureLibrary::Get(id);
    if (picture.width > 0 && picture.height > 0 &&
        picture.rgba.size() >= static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    picture.width, picture.height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    textures_.emplace(std::string(id), texture);
    return texture;
}

}  // namespace backend
