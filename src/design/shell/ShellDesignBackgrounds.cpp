/*
 * Paints the background pictures pixel by pixel and registers them under the ids in ShellValues.
 * Paint walks the pixels and asks a shade function for a colour, passing the position both in
 * pixels and as fractions from 0 to 1. The shades start from a vertical gradient made by Mix, then
 * add noise or stars from Hash. The functions at the end pair the same ids with the text colour
 * that is legible on the picture.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "design/shell/ShellDesign.h"
#include "design/shell/ShellValues.h"
#include "engine/Pictures.h"

// The backgrounds are drawn here at a quarter of the reference size; the screen scales them up, and smooth
// gradients lose nothing by it.
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A repeatable pseudo-random value in [0, 1) for a pixel, so every start draws the same picture.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    // The unsigned arithmetic wraps on overflow, which is well defined and part of the mixing. The
    // low 24 bits kept at the end fit a float exactly, so the result cannot round up to 1.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

template <class Shade>
engine::Picture Paint(Shade shade) {
    engine::Picture p;
    p.width = kWidth;
    p.height = kHeight;
    p.rgba.resize(static_cast<size_t>(kWidth * kHeight * 4));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Dividing by the size less one makes u and v reach exactly 1 in the last column and
            // row.
            Rgb c = shade(x, y, static_cast<float>(x) / (kWidth - 1), static_cast<float>(y) / (kHeight - 1));
            size_t i = static_cast<size_t>((y * kWidth + x) * 4);
            // Shades may overshoot 0 to 255 through grain or stars. The clamp must come before the
            // cast, because converting an out-of-range float to a byte is undefined.
            p.rgba[i] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 255.0f));
            p.rgba[i + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 255.0f));
            p.rgba[i + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 255.0f));
            p.rgba[i + 3] = 255;
        }
    return p;
}

// Darker towards the corners, as paper under a lamp.
float Vignette(float u, float v, float strength) {
    float dx = u - 0.5f, dy = v - 0.5f;
    // A corner has dx² + dy² = 0.5, so the factor there is 1 - strength; the centre keeps 1. With
    // strength 0.35 the corners fall to 0.65.
    return 1 - strength * (dx * dx + dy * dy) * 2;
}

engine::Picture Parchment() {
    return Paint([](int x, int y, float u, float v) {
        Rgb c = Mix({250, 242, 228}, {232, 212, 182}, v);
        // The grain runs from -5 to 5 and is the same for the three channels, so it changes
        // brightness and not hue.
        float grain = (Hash(x, y, 7) - 0.5f) * 10;
        float k = Vignette(u, v, 0.35f);
        return Rgb{c.r * k + grain, c.g * k + grain, c.b * k + grain};
    });
}

// The weave darkens one set of diagonals by 6 and the other by 4, so a pixel on both loses 10.
// Adding kHeight keeps x - y from going negative and, as a multiple of 6, does not shift the
// pattern.
engine::Picture Felt() {
    return Paint([](int x, int y, float u, float v) {
        Rgb c = Mix({176, 196, 170}, {140, 160, 136}, v);
        // A fine weave of crossing diagonals.
        float weave = ((x + y) % 6 == 0 ? 6.0f : 0.0f) + ((x - y + kHeight) % 6 == 0 ? 4.0f : 0.0f);
        float grain = (Hash(x, y, 11) - 0.5f) * 8;
        float k = Vignette(u, v, 0.3f);
        return Rgb{c.r * k - weave + grain, c.g * k - weave + grain, c.b * k - weave + grain};
    });
}

engine::Picture Night() {
    return Paint([](int x, int y, float u, float v) {
        Rgb c = Mix({14, 22, 52}, {36, 30, 74}, v);
        float band = (y / 24) % 2 == 0 ? 3.0f : 0.0f;
        float k = Vignette(u, v, 0.5f);
        // About one pixel in 400 becomes a star. It is added after the vignette, so stars near the
        // corners stay as bright as the others.
        float star = Hash(x, y, 3) > 0.9975f ? 120.0f : 0.0f;
        return Rgb{c.r * k + band + star, c.g * k + band + star, c.b * k + band + star};
    });
}

engine::Picture Space() {
    return Paint([](int x, int y, float u, float v) {
        Rgb c = Mix({6, 4, 18}, {20, 8, 36}, v);
        // A soft nebula: two glowing clouds.
        auto glow = [&](float cx, float cy, float radius) {
            // Distances are taken in pixels, not fractions, so the clouds are round on a picture
            // taller than it is wide. The glow is 1 at the centre and about 0.37 at the radius.
            float dx = (u - cx) * kWidth, dy = (v - cy) * kHeight;
            return std::exp(-(dx * dx + dy * dy) / (radius * radius));
        };
        Rgb nebula = Mix(c, {120, 40, 140}, 0.55f * glow(0.3f, 0.3f, 110));
        nebula = Mix(nebula, {30, 90, 150}, 0.45f * glow(0.75f, 0.7f, 130));
        float s = Hash(x, y, 5);
        // The hash value that picks a star also sets its brightness, from 55 up to 255: s = 0.998
        // gives 200 * 0.5 + 55 = 155.
        float star = s > 0.996f ? 200.0f * (s - 0.996f) / 0.004f + 55 : 0.0f;
        return Rgb{nebula.r + star, nebula.g + star, nebula.b + star};
    });
}

}  // namespace

void RegisterShellPictures() {
    using engine::PictureLibrary;
    // Hands over the painting functions themselves, not finished pictures.
    PictureLibrary::Register(std::string(ShellValues::backgroundParchment), Parchment);
    PictureLibrary::Register(std::string(ShellValues::backgroundFelt), Felt);
    PictureLibrary::Register(std::string(ShellValues::backgroundNight), Night);
    PictureLibrary::Register(std::string(ShellValues::backgroundSpace), Space);
}

std::vector<NastaveniManager::Background> ShellBackgrounds() {
    using Colors = NastaveniManager::Colors;
    return {
        {std::string(ShellValues::backgroundParchment), Colors::Black},
        {std::string(ShellValues::backgroundFelt), Colors::Black},
        {std::string(ShellValues::backgroundNight), Colors::White},
    };
}

NastaveniManager::Background ShellSpaceBackground() {
    return {std::string(ShellValues::backgroundSpace), NastaveniManager::Colors::White};
}
