#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/Math.h"

namespace engine {
class Object;
}

namespace backend {

class Fonts;

// Draws the tree with the software renderer into a new surface of the given size; no display is needed.
// Returns null (and the reason in error) on failure. The caller frees the surface.
SDL_Surface* RenderToSurface(const engine::Object& root, engine::Vec2 referenceSize, int width, int height,
                             Fonts& fonts, std::string* error = nullptr);

// The same, saved as a PNG file. Returns an empty string on success, else what went wrong.
std::string SaveScreenshot(const engine::Object& root, engine::Vec2 referenceSize, int width, int height,
                           const std::filesystem::path& file);

}  // namespace backend
