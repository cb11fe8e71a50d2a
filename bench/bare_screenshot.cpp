// The floor for a headless start-up to a saved screenshot: a plain SDL program that starts, makes the same
// pictures as the app (its generated backgrounds), draws the screen's background at the output size with
// SDL's software renderer, and saves the pixels as PNG with libpng at compression level 1 (or --level N)
// and libpng's default filters. It prints the time from its start to the saved file, as the app logs it.
//
//     bare_screenshot OUT.png [WIDTHxHEIGHT] [--level N] [--pixels APP.png]
//
// With --pixels, the frame's pixels are replaced by those of the app's own screenshot before saving, so
// that the very same pixels are compressed (texts and shapes are not drawn here). Reading that file is
// timed apart and left out of the figure.
#include <SDL.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellValues.h"
#include "engine/Pictures.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool SavePng(SDL_Surface* surface, const char* path, int level) {
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // ARGB8888 in memory is B, G, R, A on this (little-endian) machine.
    png_set_bgr(png);
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, static_cast<png_bytep>(surface->pixels) + y * surface->pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// Reads a PNG of exactly the frame's size into the frame.
bool ReadPixels(const char* path, SDL_Surface* frame) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    if (static_cast<int>(image.width) != frame->w || static_cast<int>(image.height) != frame->h) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;
    return png_image_finish_read(&image, nullptr, frame->pixels, frame->pitch, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto start = Clock::now();
    const char* out = nullptr;
    const char* pixels = nullptr;
    int width = 540, height = 960, level = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--level" && i + 1 < argc) {
            level = std::atoi(argv[++i]);
        } else if (arg == "--pixels" && i + 1 < argc) {
            pixels = argv[++i];
        } else if (!out) {
            out = argv[i];
        } else if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) {
            out = nullptr;
            break;
        }
    }
    if (!out) {
        std::fprintf(stderr, "usage: %s OUT.png [WIDTHxHEIGHT] [--level N] [--pixels APP.png]\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;

    RegisterShellPictures();
    const engine::Picture& picture = engine::PictureLibrary::Get(ShellValues::backgroundParchment);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);

    Clock::duration reading{};
    if (pixels) {
        auto before = Clock::now();
        if (!ReadPixels(pixels, frame)) {
            std::fprintf(stderr, "cannot read %s as a %dx%d PNG\n", pixels, width, height);
            return 1;
        }
        reading = Clock::now() - before;
    }
    bool saved = SavePng(frame, out, level);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    SDL_Quit();
    double ms = Ms(Clock::now() - start - reading);
    std::printf("%s %.1f ms after start (level %d%s)\n", saved ? "Screenshot saved" : "Saving failed", ms,
                level, pixels ? ", the app's pixels" : "");
    return saved ? 0 : 1;
}
