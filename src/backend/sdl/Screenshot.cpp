#include "backend/sdl/Screenshot.h"

#include <SDL_image.h>

#include <exception>
#include <memory>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/SceneRenderer.h"

namespace backend {

SDL_Surface* RenderToSurface(const engine::Object& root, engine::Vec2 referenceSize, int width, int height,
                             Fonts& fonts, std::string* error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        SceneRenderer scene(renderer, fonts);
        scene.Draw(root, referenceSize);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

std::string SaveScreenshot(const engine::Object& root, engine::Vec2 referenceSize, int width, int height,
                           const std::filesystem::path& file) {
    try {
        Fonts fonts;
        std::string error;
        SDL_Surface* surface = RenderToSurface(root, referenceSize, width, height, fonts, &error);
        if (!surface) return error;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        int rc = IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        if (rc != 0) return "cannot write " + file.string() + ": " + IMG_GetError();
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace backend
