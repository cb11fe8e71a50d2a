/*
 * Turns library pictures into SDL textures along two paths. Get uploads the pixels as they are and
 * lets the renderer scale them; GetAtSize scales once on the CPU through Scale and keeps the
 * result per id and size in scaled_. Both check the pixel buffer with Usable first and answer
 * failure with a null texture.
 */
#include "backend/sdl/PictureTextures.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/Pictures.h"

namespace backend {
namespace {

// Four bytes per pixel; the product is taken in size_t so that large sizes do not overflow int.
bool Usable(const engine::Picture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() >=
               static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
}

// Alpha is every fourth byte, from index 3; one value below 255 makes the picture blend.
bool Opaque(const engine::Picture& picture) {
    for (size_t i = 3; i < picture.rgba.size(); i += 4)
        if (picture.rgba[i] != 255) return false;
    return true;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

PictureTextures::~PictureTextures() {
    // SDL_DestroyRenderer frees a renderer's textures too, so this object must be destroyed before
    // its renderer.
    for (auto& [id, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* PictureTextures::Get(std::string_view id) {
    if (auto it = textures_.find(id); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const engine::Picture& picture = engine::PictureLibrary::Get(id);
    if (Usable(picture)) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    picture.width, picture.height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    // Failures are stored as null too, so an unknown id is not looked up again, and a picture
    // added later under it goes unseen.
    textures_.emplace(std::string(id), texture);
    return texture;
}

const PictureTextures::Scaled& PictureTextures::GetAtSize(std::string_view id, int width, int height) {
    return scaled_.Get(SizeKey{std::string(id), width, height}, [&] { return Scale(id, width, height); });
}

PictureTextures::Scaled PictureTextures::Scale(std::string_view id, int width, int height) {
    Scaled scaled;
    const engine::Picture& picture = engine::PictureLibrary::Get(id);
    if (!Usable(picture) || width <= 0 || height <= 0) return scaled;
    // The renderer's own pixel order, so that a frame's copy is a plain copy of rows.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                         picture.width, picture.height, 32, picture.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
    SurfacePtr converted(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                : nullptr);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The stretch needs both surfaces in one 32-bit format, hence the conversion before it; a null
    // source shows up here as a null converted.
    if (!converted || !target || SDL_SoftStretchLinear(converted.get(), nullptr, target.get(), nullptr) != 0)
        return scaled;
    scaled.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!scaled.texture) return scaled;
    SDL_UpdateTexture(scaled.texture, nullptr, target->pixels, target->pitch);
    scaled.width = width;
    scaled.height = height;
    scaled.opaque = Opaque(picture);
    // With alpha 255 throughout, blending would change nothing, so the copy skips it.
    SDL_SetTextureBlendMode(scaled.texture, scaled.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return scaled;
}

}  // namespace backend
