/*
 * Paints seven icons in code and registers their painters with the picture library. A picture
 * function fills a list of shapes from bottom to top, in pixel coordinates with y growing
 * downwards, and Paint samples that list into RGBA bytes. The shapes are inside tests held as
 * closures, so a new form needs just another test. Outlines come from laying down a whole figure
 * in a dark, wider version before the light one. No state is shared between the pictures.
 */
#include "design/board_classic/KardelPictures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "design/board_classic/KardelValues.h"
#include "engine/Pictures.h"

// Each picture is a stack of flat shapes on a transparent square; a pixel takes the colour of the topmost
// shape under each of its 4 x 4 samples, which smooths the edges.
namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4;

// Two scales are mixed here: r, g and b run from 0 to 255, while a runs from 0 to 1 and is
// multiplied by 255 only when Paint writes the pixel.
struct Rgba {
    float r, g, b, a;
};

using Inside = std::function<bool(float x, float y)>;

// The position in the list is the depth: a shape pushed later covers the earlier ones.
struct Shape {
    Inside inside;
    Rgba colour;
};

// Like the other tests, it captures its numbers by value, because Paint calls it after the
// function that made it has returned.
Inside Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

// A stroke from a to b with round ends.
Inside Segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        float dx = bx - ax, dy = by - ay;
        // Projects the point on the stroke's axis: t is 0 at a, 1 at b and 0.5 halfway between.
        float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
        // Clamping makes points beyond an end measure their distance to that end, which rounds it.
        // If a and b coincide, 0/0 gives NaN, fmin then picks 1, and the stroke becomes a disc.
        t = std::fmax(0.0f, std::fmin(1.0f, t));
        float px = ax + t * dx - x, py = ay + t * dy - y;
        return px * px + py * py <= halfWidth * halfWidth;
    };
}

Inside Box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Inside Ring(float cx, float cy, float inner, float outer) {
    return [=](float x, float y) {
        float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d >= inner * inner && d <= outer * outer;
    };
}

// Takes 128 x 128 x 16 = 262144 samples, each of which may walk the whole list through
// std::function, so the cost grows with the number of shapes.
engine::Picture Paint(const std::vector<Shape>& shapes) {
    engine::Picture p;
    p.width = p.height = kSize;
    p.rgba.resize(static_cast<size_t>(kSize * kSize * 4));
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of the sub-cells, at 0.125, 0.375, 0.625 and
                    // 0.875 of the pixel, so they are spread evenly about its middle.
                    float x = px + (sx + 0.5f) / kSamples, y = py + (sy + 0.5f) / kSamples;
                    // Walks from the last shape pushed and stops at the first hit. Shapes are not
                    // blended with those beneath, so a translucent colour would hide what it
                    // covers.
                    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
                        if (it->inside(x, y)) {
                            // Premultiplied, so transparent samples do not darken the edge.
                            sum.r += it->colour.r * it->colour.a;
                            sum.g += it->colour.g * it->colour.a;
                            sum.b += it->colour.b * it->colour.a;
                            sum.a += it->colour.a;
                            break;
                        }
                }
            size_t i = static_cast<size_t>((py * kSize + px) * 4);
            const float n = kSamples * kSamples;
            // Dividing by the summed alpha undoes the premultiplication; the test avoids dividing
            // by zero where no sample hit. With 4 of 16 samples on an opaque red of 200, sum.r is
            // 800 and sum.a is 4: red stays 200 and alpha becomes 255 * 4 / 16, cut to 63.
            if (sum.a > 0) {
                p.rgba[i] = static_cast<std::uint8_t>(sum.r / sum.a);
                p.rgba[i + 1] = static_cast<std::uint8_t>(sum.g / sum.a);
                p.rgba[i + 2] = static_cast<std::uint8_t>(sum.b / sum.a);
            }
            p.rgba[i + 3] = static_cast<std::uint8_t>(255 * sum.a / n);
        }
    return p;
}

constexpr Rgba kIce{215, 238, 255, 1};
constexpr Rgba kIceEdge{70, 130, 190, 1};
constexpr Rgba kCloud{205, 212, 222, 1};
constexpr Rgba kCloudEdge{110, 118, 132, 1};
constexpr Rgba kWater{50, 125, 230, 1};
constexpr Rgba kWaterLight{150, 200, 255, 1};
constexpr Rgba kBrass{232, 170, 40, 1};
constexpr Rgba kBrassDark{150, 95, 20, 1};
constexpr Rgba kSunYellow{255, 205, 40, 1};
constexpr Rgba kSunOrange{245, 140, 20, 1};
constexpr Rgba kPaper{248, 237, 227, 1};
constexpr Rgba kInk{40, 40, 48, 1};

// Six arms with two twigs each, drawn twice: a dark edge under a light core.
void Snowflake(std::vector<Shape>& out, float cx, float cy, float radius) {
    // The edge pass must finish for all arms before the core pass starts, or one arm's dark edge
    // would cross another's light core. At radius 54 the half-widths are 8.1 and 4.86, which
    // leaves a rim of about 3 pixels.
    for (auto [colour, grow] : {std::pair{kIceEdge, 1.0f}, std::pair{kIce, 0.0f}}) {
        float w = radius * 0.09f + grow * radius * 0.06f;
        for (int k = 0; k < 6; ++k) {
            float a = static_cast<float>(k * std::numbers::pi / 3);
            float ex = cx + radius * std::cos(a), ey = cy + radius * std::sin(a);
            out.push_back({Segment(cx, cy, ex, ey, w), colour});
            float mx = cx + radius * 0.6f * std::cos(a), my = cy + radius * 0.6f * std::sin(a);
            for (float side : {-1.0f, 1.0f}) {
                // Twigs leave the arm at 45 degrees from 60% of its length and reach about 81% of
                // the radius along it, so the arm's tip stays clear.
                float b = a + side * static_cast<float>(std::numbers::pi / 4);
                out.push_back(
                    {Segment(mx, my, mx + radius * 0.3f * std::cos(b), my + radius * 0.3f * std::sin(b), w),
                     colour});
            }
        }
    }
}

void Cloud(std::vector<Shape>& out, float cx, float cy, float scale) {
    struct Puff {
        float x, y, r;
    };
    const Puff puffs[] = {{-26, 6, 20}, {-6, -10, 26}, {20, -2, 22}, {32, 10, 16}};
    for (auto [colour, grow] : {std::pair{kCloudEdge, 4.0f}, std::pair{kCloud, 0.0f}}) {
        for (const Puff& p : puffs)
            out.push_back({Circle(cx + p.x * scale, cy + p.y * scale, (p.r + grow) * scale), colour});
        // Fills the gaps under the puffs. Both outer puffs end at 26 (6 + 20 and 10 + 16), so the
        // base comes out flat; only the lower side needs to grow for the edge.
        out.push_back(
            {Box(cx - 28 * scale, cy + 4 * scale, cx + 34 * scale, cy + (26 + grow) * scale), colour});
    }
}

void Raindrop(std::vector<Shape>& out, float cx, float cy, float scale) {
    // A circle below and a point above, joined by the circle's tangents.
    const float r = 18 * scale, tipY = cy - 34 * scale;
    Inside drop = [=](float x, float y) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) return true;
        if (y < tipY || y > cy) return false;
        // The half-width rises linearly from 0 at the tip to r at the height of the circle's
        // centre, where the circle takes over. At scale 1.6 that is 0 to 28.8 pixels.
        float half = r * (y - tipY) / (cy - tipY);
        return std::fabs(x - cx) <= half;
    };
    out.push_back({drop, kWater});
    out.push_back({Circle(cx - 6 * scale, cy - 2 * scale, 5 * scale), kWaterLight});
}

engine::Picture WeatherFamily() {
    std::vector<Shape> s;
    Cloud(s, 66, 44, 1.05f);
    Snowflake(s, 36, 96, 24);
    Raindrop(s, 94, 104, 0.8f);
    return Paint(s);
}

engine::Picture Frost() {
    std::vector<Shape> s;
    Snowflake(s, 64, 64, 54);
    return Paint(s);
}

engine::Picture Fog() {
    std::vector<Shape> s;
    Cloud(s, 62, 52, 1.3f);
    // The cloud's edge ends at 52 + 30 * 1.3 = 91, just where the first bar begins (96 - 5).
    for (float y : {96.0f, 112.0f}) s.push_back({Segment(20, y, 108, y, 5), kCloudEdge});
    return Paint(s);
}

engine::Picture Rain() {
    std::vector<Shape> s;
    Raindrop(s, 64, 80, 1.6f);
    return Paint(s);
}

engine::Picture Horn() {
    std::vector<Shape> s;
    // A widening curve from the mouthpiece at the left to the bell at the right.
    constexpr int kSteps = 40;
    // The dark circles must all come before the brass ones, or each dark circle would cover the
    // brass of the one before it.
    for (auto [colour, grow] : {std::pair{kBrassDark, 4.0f}, std::pair{kBrass, 0.0f}}) {
        for (int i = 0; i <= kSteps; ++i) {
            float t = static_cast<float>(i) / kSteps;
            float x = 18 + 82 * t;
            float y = 88 - 40 * std::sin(t * static_cast<float>(std::numbers::pi) * 0.8f);
            // The radius grows with the square of t, from 5 to 27, so the tube stays slim and
            // flares late. Neighbouring centres are 2.05 pixels apart in x, close enough for the
            // circles to merge into one tube.
            s.push_back({Circle(x, y, 5 + 22 * t * t + grow), colour});
        }
        s.push_back({Circle(14, 90, 8 + grow * 0.5f), colour});
    }
    s.push_back({Ring(101, 51, 18, 22), kBrassDark});
    return Paint(s);
}

engine::Picture Sun() {
    std::vector<Shape> s;
    for (int k = 0; k < 12; ++k) {
        float a = static_cast<float>(k * std::numbers::pi / 6);
        // With its round ends a ray spans 33 to 63 pixels from the centre: it starts at the rim of
        // the orange disc and stops one pixel short of the picture's edge.
        s.push_back({Segment(64 + 38 * std::cos(a), 64 + 38 * std::sin(a), 64 + 58 * std::cos(a),
                             64 + 58 * std::sin(a), 5),
                     kSunOrange});
    }
    s.push_back({Circle(64, 64, 33), kSunOrange});
    s.push_back({Circle(64, 64, 28), kSunYellow});
    return Paint(s);
}

engine::Picture NewCard() {
    std::vector<Shape> s;
    s.push_back({Box(28, 10, 100, 118), kInk});
    s.push_back({Box(33, 15, 95, 113), kPaper});
    s.push_back({Segment(64, 44, 64, 84, 7), kInk});
    s.push_back({Segment(44, 64, 84, 64, 7), kInk});
    return Paint(s);
}

}  // namespace

// Hands over the functions themselves, so nothing is painted by this call.
void RegisterKardelPictures() {
    namespace v = KardelValues;
    using engine::PictureLibrary;
    PictureLibrary::Register(v::pictureCard, NewCard);
    PictureLibrary::Register(v::pictureWeather, WeatherFamily);
    PictureLibrary::Register(v::pictureFrost, Frost);
    PictureLibrary::Register(v::pictureFog, Fog);
    PictureLibrary::Register(v::pictureRain, Rain);
    PictureLibrary::Register(v::pictureHorn, Horn);
    PictureLibrary::Register(v::pictureSun, Sun);
}
