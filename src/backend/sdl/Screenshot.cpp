#include "backend/sdl/Screenshot.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/SceneRenderer.h"

namespace backend {
namespace {

// libpng reports errors by longjmp, so nothing here may own anything that needs a destructor; the caller
// owns the file and the rows. Level 1 with libpng's default filters: a screenshot is written once and read
// rarely, and the default level spends most of a headless run compressing the background picture.
bool EncodePng(std::FILE* out, png_bytep* rows, int width, int height, char (&error)[256]) {
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, error,
        [](png_structp p, png_const_charp message) {
            auto* text = static_cast<char*>(png_get_error_ptr(p));
            std::snprintf(text, 256, "%s (%s)", message, std::strerror(errno));
            png_longjmp(p, 1);
        },
        [](png_structp, png_const_charp) {});
    if (!png) {
        std::snprintf(error, sizeof error, "cannot start the PNG encoder");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        if (!error[0]) std::snprintf(error, sizeof error, "the PNG encoder failed: %s", std::strerror(errno));
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);  // the surface holds ARGB8888: B, G, R, A in memory
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Writes the surface as a PNG beside `file` and renames it into place only once every byte is on disk, so
// that a full disk or a killed run leaves the old file (or none), never a short one.
std::string WritePngAtomically(SDL_Surface* surface, const std::filesystem::path& file) {
    std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    // Appended: g++ 12 warns falsely about "literal" + std::string in optimised builds.
    std::string name = ".";
    name.append(file.filename().string()).append(".XXXXXX");
    std::string temporary = (dir / name).string();
    int fd = mkstemp(temporary.data());
    if (fd < 0) return Errno("cannot write in " + dir.string());
    fchmod(fd, 0644);
    std::FILE* out = fdopen(fd, "wb");
    if (!out) {
        std::string error = Errno("cannot write " + temporary);
        close(fd);
        unlink(temporary.c_str());
        return error;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y)
        rows[static_cast<size_t>(y)] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    char encodeError[256] = {};
    bool ok = EncodePng(out, rows.data(), surface->w, surface->h, encodeError);
    std::string error = ok ? "" : "cannot write " + file.string() + ": " + encodeError;
    if (ok && (std::fflush(out) != 0 || std::ferror(out))) error = Errno("cannot write " + file.string());
    if (error.empty() && fsync(fileno(out)) != 0) error = Errno("cannot write " + file.string());
    if (std::fclose(out) != 0 && error.empty()) error = Errno("cannot write " + file.string());
    if (error.empty() && std::rename(temporary.c_str(), file.c_str()) != 0)
        error = Errno("cannot put the screenshot in place as " + file.string());
    if (!error.empty()) {
        unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts only once the folder is on disk too.
    if (int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY); dirFd >= 0) {
        int rc = fsync(dirFd);
        int savedErrno = errno;
        close(dirFd);
        errno = savedErrno;
        if (rc != 0 && errno != EINVAL) return Errno("cannot write the folder of " + file.string());
    }
    return {};
}

}  // namespace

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
        if (file.empty() || !file.has_filename()) return "not a file name: \"" + file.string() + "\"";
        Fonts fonts;
        std::string error;
        SDL_Surface* surface = RenderToSurface(root, referenceSize, width, height, fonts, &error);
        if (!surface) return error;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        error = WritePngAtomically(surface, file);
        SDL_FreeSurface(surface);
        return error;
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace backend
