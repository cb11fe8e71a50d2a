/*
 * Draws the faction emblems and the button marks as white pictures whose alpha carries the shape.
 * Each shape is a function that tells whether a point lies inside it, composed from a few
 * geometric tests; Draw samples it over the square and turns the share of hits into alpha.
 * Register stores a drawing function for each id, and Emblems hands the emblem ids to the
 * controllers, both reading them from kEmblemIds.
 */
#include "design/tournament/TournamentPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "engine/Pictures.h"

// White shapes on a clear ground: the image's colour tints them, so one emblem serves every palette colour
// and a mark takes the colour the design gives it.
namespace {

constexpr int kSize = 160;
constexpr int kSamples = 4;  // per axis, for smooth edges at button size

using Shape = std::function<bool(float x, float y)>;  // x, y in [-1, 1], y downwards

engine::Picture Draw(const Shape& inside) {
    engine::Picture p;
    p.width = p.height = kSize;
    // Colour stays full white even where alpha is low, so half-covered edges take the tint without
    // a dark fringe.
    p.rgba.assign(static_cast<size_t>(kSize * kSize * 4), 255);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid within the pixel, so x and y
                    // stay just inside -1 and 1.
                    float x = ((px + (sx + 0.5f) / kSamples) / kSize) * 2 - 1;
                    float y = ((py + (sy + 0.5f) / kSamples) / kSize) * 2 - 1;
                    if (inside(x, y)) ++hits;
                }
            // Coverage of the 16 samples becomes alpha: 8 hits give 255 * 8 / 16 = 127, and 16
            // give 255. Multiplying first keeps the integer division from dropping the fraction to
            // 0.
            p.rgba[static_cast<size_t>((py * kSize + px) * 4 + 3)] =
                static_cast<std::uint8_t>(255 * hits / (kSamples * kSamples));
        }
    return p;
}

bool Disc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Inside the triangle a, b, c (either winding).
bool Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // The sign tells on which side of the line p–q the point lies. A point inside has no two sides
    // of opposite sign; zero, on an edge, counts as inside.
    auto side = [&](float px, float py, float qx, float qy) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Box(float x, float y, float left, float top, float right, float bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// Distance from (x, y) to the segment a–b.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    // t is the foot of the perpendicular along the segment, clamped so that points beyond an end
    // measure to that end. This gives strokes round caps. The ends must differ, or the division is
    // 0 by 0.
    float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A sun: a disc with eight pointed rays.
bool Sun(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    // The core has a clear ring between radii 0.16 and 0.26.
    if (r <= 0.42f) return !Disc(x, y, 0, 0, 0.26f) || Disc(x, y, 0, 0, 0.16f);
    float sector = std::numbers::pi_v<float> / 4;
    float a = std::atan2(y, x);
    // remainder folds the angle to within 22.5 degrees of the nearest axis. Times r it is an arc
    // length, compared with a half-width that shrinks from 0.106 at the core to 0 at radius 0.95.
    float offset = std::fabs(std::remainder(a, sector));  // angle from the nearest ray's axis
    return r <= 0.95f && offset * r <= 0.2f * (0.95f - r);
}

// A tower with battlements and an arched gate.
bool Tower(float x, float y) {
    bool body = Box(x, y, -0.55f, -0.35f, 0.55f, 0.9f);
    bool merlons = y >= -0.75f && y < -0.35f &&
                   (Box(x, y, -0.75f, -0.75f, -0.4f, -0.35f) || Box(x, y, -0.17f, -0.75f, 0.17f, -0.35f) ||
                    Box(x, y, 0.4f, -0.75f, 0.75f, -0.35f));
    // Overlaps the seam at -0.35, tying the merlons to the narrower body.
    bool ledge = Box(x, y, -0.75f, -0.4f, 0.75f, -0.25f);
    // The disc has the gate's half-width as its radius, so it rounds the top into an arch.
    bool gate = Box(x, y, -0.22f, 0.45f, 0.22f, 0.9f) || Disc(x, y, 0, 0.45f, 0.22f);
    bool window = Box(x, y, -0.08f, -0.1f, 0.08f, 0.2f);
    return (body || merlons || ledge) && !gate && !window;
}

// Three rolling waves.
bool Waves(float x, float y) {
    if (std::fabs(x) > 0.9f) return false;
    for (float base : {-0.5f, 0.0f, 0.5f}) {
        // The waves share one phase, so the clear gap between neighbours stays 0.5 - 0.22 = 0.28
        // high.
        float crest = base + 0.14f * std::sin(x * 3 * std::numbers::pi_v<float>);
        if (y >= crest - 0.11f && y <= crest + 0.11f) return true;
    }
    return false;
}

// A crescent moon and a star.
bool MoonAndStar(float x, float y) {
    // What remains of a large disc after a smaller one, shifted right and up, is cut out of it.
    bool crescent = Disc(x, y, -0.15f, 0, 0.8f) && !Disc(x, y, 0.18f, -0.12f, 0.66f);
    float sx = x - 0.5f, sy = y + 0.05f;
    float r = std::sqrt(sx * sx + sy * sy);
    // With y downwards, straight up is -90 degrees; the quarter turn moves it to 0, so one point
    // of the star faces up.
    float a = std::atan2(sy, sx) + std::numbers::pi_v<float> / 2;
    float sector = 2 * std::numbers::pi_v<float> / 5;
    float offset = std::fabs(std::remainder(a, sector)) / (sector / 2);  // 0 at a point, 1 between
    // The outline's radius falls from 0.3 at a point to 0.13 midway between two; halfway there it
    // is 0.215.
    bool star = r <= 0.3f - 0.17f * offset;
    return crescent || star;
}

// A fir tree of three tiers on a trunk.
bool Tree(float x, float y) {
    // Each lower tier's tip lies above the base of the tier over it, so the tiers join without
    // gaps.
    return Triangle(x, y, 0, -0.95f, -0.45f, -0.35f, 0.45f, -0.35f) ||
           Triangle(x, y, 0, -0.6f, -0.65f, 0.1f, 0.65f, 0.1f) ||
           Triangle(x, y, 0, -0.25f, -0.85f, 0.6f, 0.85f, 0.6f) || Box(x, y, -0.14f, 0.6f, 0.14f, 0.95f);
}

// A crown of three points, each with a pearl.
bool Crown(float x, float y) {
    bool band = Box(x, y, -0.8f, 0.35f, 0.8f, 0.7f);
    // The triangles reach down to 0.36, slightly into the band, so no seam shows where they meet
    // it.
    bool points = y <= 0.35f && y >= -0.55f &&
                  (Triangle(x, y, -0.8f, 0.36f, -0.8f, -0.55f, -0.2f, 0.36f) ||
                   Triangle(x, y, -0.45f, 0.36f, 0, -0.6f, 0.45f, 0.36f) ||
                   Triangle(x, y, 0.2f, 0.36f, 0.8f, -0.55f, 0.8f, 0.36f));
    bool pearls =
        Disc(x, y, -0.8f, -0.62f, 0.13f) || Disc(x, y, 0, -0.7f, 0.13f) || Disc(x, y, 0.8f, -0.62f, 0.13f);
    bool jewels =
        Disc(x, y, -0.4f, 0.52f, 0.08f) || Disc(x, y, 0, 0.52f, 0.08f) || Disc(x, y, 0.4f, 0.52f, 0.08f);
    // The jewels are subtracted last and appear as holes in the band.
    return (band || points || pearls) && !jewels;
}

bool Cross(float x, float y) {
    // The strokes' round ends reach 0.88 on both axes, so the picture's edge does not cut them.
    return SegmentDistance(x, y, -0.75f, -0.75f, 0.75f, 0.75f) <= 0.13f ||
           SegmentDistance(x, y, -0.75f, 0.75f, 0.75f, -0.75f) <= 0.13f;
}

bool Check(float x, float y) {
    // Both strokes share the point (-0.2, 0.6), where their round ends form a smooth corner.
    return SegmentDistance(x, y, -0.7f, 0.05f, -0.2f, 0.6f) <= 0.14f ||
           SegmentDistance(x, y, -0.2f, 0.6f, 0.75f, -0.6f) <= 0.14f;
}

bool Ring(float x, float y) {
    // The inner radius leaves room for the emblem: on a button of 100 the ring is 74 wide and
    // clear to about 31.1 from its centre, while the emblem's half-width is 31.
    return Disc(x, y, 0, 0, 0.99f) && !Disc(x, y, 0, 0, 0.84f);
}

// The order is shared: Emblems reads these by index and Register pairs them with its shapes, so a
// change of order must be made in all three places.
constexpr const char* kEmblemIds[] = {"tournament/emblem/MO", "tournament/emblem/NG", "tournament/emblem/SK",
                                      "tournament/emblem/SO", "tournament/emblem/ST", "tournament/emblem/ZA"};

}  // namespace

namespace TournamentPictures {

FractionSprites Emblems() {
    FractionSprites s;
    s.MO_sprite = kEmblemIds[0];
    s.NG_sprite = kEmblemIds[1];
    s.SK_sprite = kEmblemIds[2];
    s.SO_sprite = kEmblemIds[3];
    s.ST_sprite = kEmblemIds[4];
    s.ZA_sprite = kEmblemIds[5];
    return s;
}

void Register() {
    using engine::PictureLibrary;
    // Must have as many shapes as kEmblemIds has ids, since one index runs over both. The lambda
    // copies its shape because this array is gone once Register returns.
    const Shape emblems[] = {Sun, Tower, Waves, MoonAndStar, Tree, Crown};
    for (size_t i = 0; i < std::size(emblems); ++i)
        PictureLibrary::Register(kEmblemIds[i], [shape = emblems[i]] { return Draw(shape); });
    PictureLibrary::Register(std::string(cross), [] { return Draw(Cross); });
    PictureLibrary::Register(std::string(check), [] { return Draw(Check); });
    PictureLibrary::Register(std::string(circle), [] { return Draw(Ring); });
}

}  // namespace TournamentPictures
