/*
 * Draws small object trees off screen through the SDL back end and checks single pixels of the
 * result. The fixture owns the app, the fonts and the last surface: a test adds objects, calls
 * Render, then reads colours with At or DarkPixels, which need that surface. A further Render
 * replaces it, so a test can change an object and look again. The two texture cache tests build
 * their own software renderer and count or compare textures instead. The span test draws nothing
 * and counts how often the computed rectangles cover each pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/PictureTextures.h"
#include "backend/sdl/SceneRenderer.h"
#include "backend/sdl/Screenshot.h"
#include "backend/sdl/ShapeSpans.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "support/TestApp.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Object;

// Alpha is left out, so a comparison sees only the colour that ends up on the surface.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};
// GoogleTest finds this operator through the type and prints a mismatch as numbers, such as
// (255,0,0).
std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A white reference screen with boxes placed by their top-left corner; rendered at half size (540x960),
// so a reference point (x, y) is the pixel (x/2, y/2).
class RenderTest : public ::testing::Test {
  protected:
    // The background is the first child, so boxes added by a test are drawn over it. It fills the
    // reference screen only, not the side bars of a wider output.
    RenderTest() {
        auto& background = app.root().CreateChild("Background");
        background.Stretch();
        background.AddComponent<Image>(Color{1, 1, 1, 1});
    }
    ~RenderTest() override {
        if (surface_) SDL_FreeSurface(surface_);
    }

    // Zero anchors and pivot make the position the box's own top-left corner, measured from the
    // parent's top-left corner. The returned reference lets a test turn, hide or extend the box.
    Object& Box(Object& parent, const char* name, engine::Rect r, Color color) {
        auto& o = parent.CreateChild(name);
        o.SetAnchors({0, 0}, {0, 0});
        o.SetPivot({0, 0});
        o.SetLocalPosition({r.x, r.y, 0});
        o.SetSize({r.w, r.h});
        o.AddComponent<Image>(color);
        return o;
    }

    // Radius and width are in reference units like the rectangle, so at the default output size a
    // radius of 120 is 60 pixels.
    void Outlined(const char* name, engine::Rect r, Color color, float radius, Color outline, float width) {
        auto* image = Box(app.root(), name, r, color).GetComponent<Image>();
        image->cornerRadius = radius;
        image->outline = outline;
        image->outlineWidth = width;
    }

    // Runs a frame before drawing, and frees the previous surface before its pointer is
    // overwritten. The return type must stay void because ASSERT_NE returns from the function
    // without a value.
    void Render(int w = 540, int h = 960) {
        app.frames(1);
        if (surface_) SDL_FreeSurface(surface_);
        std::string error;
        surface_ = backend::RenderToSurface(app.root(), app.scene.referenceSize(), w, h, fonts, &error);
        ASSERT_NE(surface_, nullptr) << error;
    }

    // The pitch is in bytes and may include padding, so the row is found in bytes before the cast
    // to 32-bit pixels. Reading through the surface's format keeps the result independent of
    // channel order. The point must lie inside the surface.
    Rgb At(int x, int y) const {
        auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
        return {r, g, b};
    }

    // Pixels in the rectangle that are clearly darker than the white background.
    int DarkPixels(int x0, int y0, int x1, int y1) const {
        // The right and bottom limits are exclusive. The threshold is on the sum of the channels:
        // a grey of 99 gives 297 and counts, a grey of 100 gives 300 and does not, so faint glyph
        // edges are ignored.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Rgb c = At(x, y); c.r + c.g + c.b < 300) ++n;
        return n;
    }

    TestApp app;
    backend::Fonts fonts;
    // Owned by the fixture, and null until the first Render.
    SDL_Surface* surface_ = nullptr;
};

TEST_F(RenderTest, RectangleLandsWhereTheLayoutPutsIt) {
    // In pixels the box spans 100 to 300 across and 200 to 300 down. The probes keep one or two
    // pixels away from the edges.
    Box(app.root(), "Red", {200, 400, 400, 200}, {1, 0, 0, 1});
    Render();
    EXPECT_EQ(At(101, 201), kRed);  // just inside the top-left corner
    EXPECT_EQ(At(298, 298), kRed);  // just inside the bottom-right corner
    EXPECT_EQ(At(98, 250), kWhite);
    EXPECT_EQ(At(302, 250), kWhite);
    EXPECT_EQ(At(200, 198), kWhite);
    EXPECT_EQ(At(200, 302), kWhite);
}

TEST_F(RenderTest, InactiveSubtreeIsNotDrawnAndLaterSiblingsDrawOnTop) {
    // This box covers the whole screen, so the white probe at (50, 50) would turn blue if inactive
    // objects were drawn.
    auto& hidden = Box(app.root(), "Hidden", {0, 0, 1080, 1920}, {0, 0, 1, 1});
    hidden.SetActive(false);
    Box(app.root(), "Under", {200, 200, 400, 400}, {1, 0, 0, 1});
    Box(app.root(), "Over", {400, 400, 400, 400}, {0, 1, 0, 1});
    Render();
    EXPECT_EQ(At(150, 150), kRed);
    EXPECT_EQ(At(250, 250), kGreen);  // the overlap belongs to the later sibling
    EXPECT_EQ(At(50, 50), kWhite);
}

TEST_F(RenderTest, HalfTurnedSideIsMirroredThroughItsPivot) {
    // Player 2's side: a half turned about the screen's centre, with a child near its top-left corner.
    auto& side = app.root().CreateChild("Side");
    // A half turn about the centre sends pixel (x, y) to (540 - x, 960 - y). The child's centre at
    // (50, 25) therefore lands at (490, 935).
    side.SetSize({1080, 1920});
    side.SetLocalRotation({0, 0, 180});
    Box(side, "Corner", {0, 0, 200, 100}, {0, 0, 1, 1});
    Render();
    EXPECT_EQ(At(540 - 50, 960 - 25), kBlue);  // lands at the bottom-right corner
    EXPECT_EQ(At(50, 25), kWhite);
}

TEST_F(RenderTest, RoundedOutlineFollowsTheCurve) {
    // A radius of half the side makes a circle: centre (200, 200), radius 100 pixels, with a ring
    // 10 pixels wide. The probe at (103, 200) is 97 from the centre and so on the ring; (104, 104)
    // is about 136 away and outside.
    Outlined("Knob", {200, 200, 400, 400}, {0, 0, 1, 1}, 200, {1, 0, 0, 1}, 20);
    Render();
    EXPECT_EQ(At(200, 200), kBlue);
    EXPECT_EQ(At(103, 200), kRed);    // on the ring, left middle
    EXPECT_EQ(At(200, 296), kRed);    // bottom middle
    EXPECT_EQ(At(104, 104), kWhite);  // the bounding box's corner stays outside the circle
    EXPECT_EQ(At(296, 104), kWhite);
}

// How far the point lies inside the rounded rectangle (x0, y0)-(x1, y1) of corner radius r; negative outside.
float Inside(float x, float y, float x0, float y0, float x1, float y1, float r) {
    // These say how far the point is past the nearest corner centre towards a side, and are zero
    // between the corner centres. Both are positive only in a corner, where the distance to the
    // arc counts. For a box from 0 to 100 with radius 20, the point (5, 5) gives 15 and 15, so 20
    // - 21.2 = -1.2: just outside.
    float dx = std::max({x0 + r - x, x - (x1 - r), 0.0f}), dy = std::max({y0 + r - y, y - (y1 - r), 0.0f});
    if (dx > 0 && dy > 0) return r - std::hypot(dx, dy);
    // Away from the corners the nearest of the four sides decides, and the value turns negative
    // beyond it.
    return std::min({x - x0, x1 - x, y - y0, y1 - y});
}

TEST_F(RenderTest, TranslucentRoundedShapeBlendsEachPixelOnce) {
    // The rows of a rounded shape, and the two sides of its outline, must not overlap: a pixel covered twice
    // comes out darker than one blend of half-transparent black over white.
    Outlined("Plate", {200, 200, 600, 400}, {0, 0, 0, 0.5f}, 120, {0, 0, 0, 0.5f}, 30);
    Render();
    // One half blend of black over white leaves about 127.5, a second about 64, which gives the
    // two accepted ranges below. The counters prove that both areas were really visited.
    int fill = 0, ring = 0;
    for (int y = 95; y < 305; ++y)
        for (int x = 95; x < 405; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f;
            // The plate in pixels, then the same shape inset by the 15 pixel outline, which also
            // shortens the corner radius from 60 to 45.
            float outer = Inside(cx, cy, 100, 100, 400, 300, 60),
                  inner = Inside(cx, cy, 115, 115, 385, 285, 45);
            Rgb c = At(x, y);
            // Pixels within 1.5 of either boundary match no branch, since an edge pixel may be
            // partly covered.
            if (inner > 1.5f) {
                ++fill;
                ASSERT_TRUE(c.r >= 126 && c.r <= 129) << "(" << x << "," << y << ") " << c;  // one blend
            } else if (inner < -1.5f && outer > 1.5f) {
                ++ring;
                ASSERT_TRUE(c.r >= 62 && c.r <= 66)
                    << "(" << x << "," << y << ") " << c;  // fill, then outline
            } else if (outer < -1.5f) {
                ASSERT_EQ(c, kWhite) << "(" << x << "," << y << ")";
            }
        }
    // By area, about 43,000 fill pixels and 10,000 ring pixels qualify, so the limits leave some
    // room.
    EXPECT_GT(fill, 40000);
    EXPECT_GT(ring, 6000);
}

TEST_F(RenderTest, TiltSquashesVertically) {
    auto& coin = Box(app.root(), "Coin", {340, 760, 400, 400}, {1, 0, 0, 1});
    // Moving the pivot to the middle and the position to (540, 960) leaves the box where it was,
    // but makes it tilt about its own centre. Its half height then shrinks from 100 to 50 pixels,
    // between the probes at 45 and 55.
    coin.SetPivot({0.5f, 0.5f});
    coin.SetLocalPosition({540, 960, 0});
    coin.SetLocalRotation({60, 0, 0});  // cos 60 = half the height
    Render();
    EXPECT_EQ(At(270, 480), kRed);
    EXPECT_EQ(At(270, 480 - 45), kRed);
    EXPECT_EQ(At(270, 480 - 55), kWhite);
    EXPECT_EQ(At(270, 480 + 55), kWhite);
    EXPECT_EQ(At(270 - 95, 480), kRed);  // full width
}

TEST_F(RenderTest, ScrollMaskClipsItsContentAndNestedMasksIntersect) {
    // Both masks have zero alpha, so green can come only from the content. In pixels Outer spans
    // 100 to 400 and Inner 200 to 600, which leaves 200 to 400 for the content in each direction.
    auto& outer = Box(app.root(), "Outer", {200, 200, 600, 600}, {1, 1, 1, 0});
    outer.AddComponent<engine::ScrollView>();
    auto& inner = Box(outer, "Inner", {200, 200, 800, 800}, {1, 1, 1, 0});  // reaches past Outer
    inner.AddComponent<engine::ScrollView>();
    Box(inner, "Content", {-400, -400, 2000, 2000}, {0, 1, 0, 1});
    Render();
    EXPECT_EQ(At(300, 300), kGreen);  // inside both
    EXPECT_EQ(At(180, 180), kWhite);  // inside Outer only
    EXPECT_EQ(At(450, 450), kWhite);  // inside Inner only
    EXPECT_EQ(At(50, 50), kWhite);
}

TEST_F(RenderTest, WideOutputIsLetterboxedAtTheSides) {
    Box(app.root(), "Red", {0, 0, 1080, 100}, {1, 0, 0, 1});
    // The height fixes the scale at one half, so each side bar is (1000 - 540) / 2 = 230 pixels
    // wide.
    Render(1000, 960);  // the screen is 540 wide there, centred
    EXPECT_EQ(At(230 + 5, 5), kRed);
    EXPECT_EQ(At(230 + 535, 5), kRed);
    EXPECT_NE(At(225, 5), kRed);
    EXPECT_NE(At(775, 5), kRed);
    EXPECT_NE(At(225, 500), kWhite);
}

TEST_F(RenderTest, TextIsDrawnInsideItsRectangleByItsAlignment) {
    auto& label = app.root().CreateChild("Label");
    label.SetAnchors({0, 0}, {0, 0});
    label.SetPivot({0, 0});
    label.SetLocalPosition({0, 400, 0});
    label.SetSize({1080, 200});
    auto& text = label.AddComponent<engine::Text>("Příliš žluťoučký", 60);
    text.hAlign = engine::HAlign::Left;
    Render();
    EXPECT_GT(DarkPixels(0, 200, 200, 300), 200);
    EXPECT_EQ(DarkPixels(400, 200, 540, 300), 0);  // left-aligned: nothing at the right end
    EXPECT_EQ(DarkPixels(0, 0, 540, 195), 0);

    // The same object is drawn again, so a placement kept from the left-aligned drawing would fail
    // here.
    text.hAlign = engine::HAlign::Right;
    Render();
    EXPECT_EQ(DarkPixels(0, 200, 140, 300), 0);
    EXPECT_GT(DarkPixels(340, 200, 540, 300), 200);
}

TEST_F(RenderTest, FocusedInputShowsACaretAfterItsText) {
    auto& field = Box(app.root(), "Field", {100, 400, 880, 160}, {1, 1, 1, 1});
    auto& label = field.CreateChild("Text");
    label.Stretch();
    auto& text = label.AddComponent<engine::Text>("", 60);
    text.hAlign = engine::HAlign::Left;
    auto& input = field.AddComponent<engine::TextInput>();
    input.textLabel = &text;
    Render();
    // With no text and no focus nothing dark is drawn, so the dark pixels found after focusing
    // come from the caret.
    EXPECT_EQ(DarkPixels(50, 200, 100, 280), 0);
    input.SetFocused(true);
    Render();
    EXPECT_GT(DarkPixels(50, 200, 56, 280), 20);  // at the field's left edge while empty
}

TEST_F(RenderTest, LabelTextureIsMadeOncePerTextAndReused) {
    auto& label = app.root().CreateChild("Clock");
    label.SetSize({600, 200});
    auto& text = label.AddComponent<engine::Text>("00:59", 80);
    // This test draws without Render, so it runs the frame itself.
    app.frames(1);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        // The inner block ends the drawer's life before the renderer is destroyed, because SDL
        // textures belong to their renderer. The target surface goes last, as the renderer draws
        // into it.
        backend::SceneRenderer drawer(renderer, fonts);
        auto draw = [&] {
            drawer.Draw(app.root(), app.scene.referenceSize());
            return drawer.cachedTexts();
        };
        EXPECT_EQ(draw(), 1u);
        EXPECT_EQ(draw(), 1u);  // unchanged: the same texture
        text.text = "00:58";
        EXPECT_EQ(draw(), 2u);
        text.text = "00:59";
        EXPECT_EQ(draw(), 2u);  // a text shown before: its texture again
        text.color = {1, 0, 0, 1};
        EXPECT_EQ(draw(), 3u);  // a new colour is new pixels
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(RenderTest, PictureIsScaledOncePerSizeAndOldSizesAreDropped) {
    engine::PictureLibrary::Register("test/checker", [] {
        engine::Picture p;
        p.width = p.height = 2;
        // Four RGBA pixels, red and blue crosswise, all with alpha 255; that is why the picture is
        // expected to be opaque.
        p.rgba = {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255};
        return p;
    });
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        backend::PictureTextures pictures(renderer);
        SDL_Texture* first = pictures.GetAtSize("test/checker", 540, 960).texture;
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(pictures.GetAtSize("test/checker", 540, 960).opaque);
        pictures.EndDraw();
        EXPECT_EQ(pictures.GetAtSize("test/checker", 540, 960).texture, first);  // the next frame copies it
        EXPECT_EQ(pictures.GetAtSize("nothing/such", 540, 960).texture, nullptr);
        // Counting from zero through the limit plus one makes kKeepScaledDraws + 2 draws without
        // the old size, after which only the new one may remain.
        for (std::uint64_t pass = 0; pass <= backend::PictureTextures::kKeepScaledDraws + 1; ++pass) {
            pictures.GetAtSize("test/checker", 600, 960);  // the window was resized
            pictures.EndDraw();
        }
        EXPECT_EQ(pictures.scaledSizes(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// How far the pixel centre lies inside the shape (its elliptic corners stretched round); negative outside.
float InsideShape(const backend::PixelShape& s, int x, int y) {
    // An empty shape is outside everywhere, so a filled case passes the inner check at every
    // pixel.
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return -1;
    // Scaling y turns an elliptic corner into a circular one: radii 60 and 25 give a factor of
    // 2.4. Sharp corners keep a factor of 1 and avoid a division by zero.
    float k = s.ry > 0 ? s.rx / s.ry : 1;
    return Inside(x + 0.5f, (y + 0.5f) * k, s.x0, s.y0 * k, s.x1, s.y1 * k, s.rx);
}

TEST(ShapeSpans, CoverEachPixelWhoseCentreIsInsideOnceWithAFewRectangles) {
    using backend::PixelShape;
    struct Case {
        const char* name;
        PixelShape outer, inner;  // an empty inner: a filled shape
        SDL_Rect clip;
    };
    const SDL_Rect all{0, 0, 400, 500};
    const Case cases[] = {
        {"plate", {10, 20, 210, 420, 37.3f, 37.3f}, {}, all},
        {"circle", {50, 50, 350, 350, 150, 150}, {}, all},
        {"tilted corners", {10, 20, 390, 220, 60, 25}, {}, all},
        {"sharp corners", {10, 20, 210, 420, 0, 0}, {}, all},
        {"clipped through the corners", {10, 20, 210, 420, 37.3f, 37.3f}, {}, {30, 40, 100, 300}},
        {"outline", {10, 20, 210, 420, 40, 40}, {25, 35, 195, 405, 25, 25}, all},
        {"outline of a circle", {50, 50, 350, 350, 150, 150}, {60, 60, 340, 340, 140, 140}, all},
        {"outline with a sharp inside", {10, 20, 210, 420, 12, 12}, {30, 40, 190, 400, 0, 0}, all},
        {"clipped outline", {10, 20, 210, 420, 40, 40}, {25, 35, 195, 405, 25, 25}, {0, 100, 120, 330}},
    };
    // Shared by the cases, so rectangles left over from an earlier case would be counted again.
    std::vector<SDL_Rect> spans;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ring = c.inner.x1 > c.inner.x0;
        if (ring)
            backend::RingSpans(c.outer, c.inner, c.clip, spans);
        else
            backend::FillSpans(c.outer, c.clip, spans);
        std::vector<int> covered(400 * 500);
        for (const SDL_Rect& r : spans) {
            // Checked before the counting, which would otherwise write outside the grid.
            ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= 400 && r.y + r.h <= 500);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ++covered[y * 400 + x];
        }
        // The straight middle is one rectangle (two for an outline), whatever the height.
        EXPECT_LE(spans.size(), 4 * (static_cast<size_t>(c.outer.ry) + 2));
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 400; ++x) {
                int n = covered[y * 400 + x];
                ASSERT_LE(n, 1) << "(" << x << "," << y << ") covered twice";
                float out = InsideShape(c.outer, x, y), in = InsideShape(c.inner, x, y);
                // This close to an edge, float rounding could decide either way.
                if (std::fabs(out) < 0.05f || std::fabs(in) < 0.05f) continue;  // on a boundary
                // Only rows are held to the clip. With a clip of columns 30 to 129, the plate's
                // spans must still reach across its full width.
                bool inRows = y >= c.clip.y && y < c.clip.y + c.clip.h;         // SDL clips the columns
                ASSERT_EQ(n == 1, out > 0 && in < 0 && inRows) << "(" << x << "," << y << ")";
            }
    }
}

}  // namespace
