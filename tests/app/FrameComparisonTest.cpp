// The fast way of drawing against the way every frame used to be drawn (each shape a fan of triangles,
// everything blended, pictures scaled on every frame), on the variant board with 48 cards and 8 effects.
//
// Tolerance, measured on this board (540x960 / 1080x1920):
// - at most 1% of the pixels may differ (0.66% / 0.09%), each on a shape's edge: its new colour is found
//   within two pixels of it in the old frame. A curve of pixel rows and one of straight chords between
//   truncated corners do not meet exactly, and the old corners came out a pixel off where float noise put
//   them just below a whole pixel;
// - but for at most one pixel in 100,000 (3 / 10), at the corners of translucent shapes laid over each
//   other, where the old fan's staircase reached three pixels further.
// Nothing else differs by even one level: the background is scaled as before, just once, and translucent
// shapes blend as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "../../bench/VariantBoardScreen.h"
#include "backend/sdl/Fonts.h"
#include "backend/sdl/GeometryShapes.h"
#include "backend/sdl/PictureTextures.h"
#include "backend/sdl/RenderMath.h"
#include "backend/sdl/SceneRenderer.h"

// Test names and failure messages show an output size as WxH.
inline void PrintTo(const SDL_Point& size, std::ostream* os) {
    *os << size.x << "x" << size.y;
}

namespace {

// Every shape as triangles and blended; every picture scaled from its own size on every frame. A translucent
// shape's triangles are put together on a scratch layer first and blended onto the frame once: drawn
// straight onto the frame, the pixels on the seams between a fan's triangles were blended twice (darker
// specks), a fault of the old way that the comparison does not hold against the new one.
class ReferencePainter : public backend::ShapePainter {
  public:
    explicit ReferencePainter(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer) {}
    ~ReferencePainter() override {
        if (layer_) SDL_DestroyTexture(layer_);
    }

    void Fill(const engine::Rect& r, float radius, const engine::Affine& m, engine::Color color) override {
        auto draw = [&](SDL_Color c) { geometry_.Fill(renderer_, r, radius, m, c); };
        if (radius <= 0 && backend::AxisAligned(m))  // a rectangle, filled by SDL as it always was
            draw(backend::ToSdl(color));
        else
            Composite(color, draw);
    }
    void Stroke(const engine::Rect& r, float radius, float width, const engine::Affine& m,
                engine::Color color) override {
        Composite(color, [&](SDL_Color c) { geometry_.Stroke(renderer_, r, radius, width, m, c); });
    }
    void Picture(std::string_view id, const engine::Rect& r, const engine::Affine& m,
                 engine::Color tint) override {
        SDL_Texture* texture = pictures_.Get(id);
        if (!texture) return;
        SDL_Color c = backend::ToSdl(tint);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        backend::CopyTexture(renderer_, texture, r, m);
    }

  private:
    template <class Draw>
    void Composite(engine::Color color, Draw draw) {
        SDL_Color c = backend::ToSdl(color);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (c.a == 255) {
            draw(c);
            return;
        }
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!layer_) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
        }
        SDL_SetRenderTarget(renderer_, layer_);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &clip);
        draw(c);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderCopy(renderer_, layer_, &clip, &clip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    SDL_Renderer* renderer_;
    backend::PictureTextures pictures_;
    backend::GeometryShapes geometry_;
    SDL_Texture* layer_ = nullptr;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Frame = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class FrameComparisonTest : public ::testing::TestWithParam<SDL_Point> {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Draws twice, as the running app does (the second pass reuses what the first one made).
    Frame Draw(bool reference) {
        SDL_Point size = GetParam();
        Frame frame(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame.get());
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
        {
            auto drawer = reference ? backend::SceneRenderer(renderer, fonts,
                                                             std::make_unique<ReferencePainter>(renderer))
                                    : backend::SceneRenderer(renderer, fonts);
            for (int pass = 0; pass < 2; ++pass) {
                drawer.Draw(board.scene.root(), board.scene.referenceSize());
                SDL_RenderPresent(renderer);
            }
        }
        SDL_DestroyRenderer(renderer);
        return frame;
    }

    VariantBoardScreen board{"kardel-frame-comparison"};
    backend::Fonts fonts;
};

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

int LevelsApart(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return most;
}

// The colour is found in the frame within two pixels of (x, y), give or take the grain of a translucent
// colour over the background.
constexpr int kGrainLevels = 2;

bool FoundNear(const SDL_Surface* s, int x, int y, Uint32 colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < s->w && ny < s->h &&
                LevelsApart(At(s, nx, ny), colour) <= kGrainLevels)
                return true;
        }
    return false;
}

TEST_P(FrameComparisonTest, BoardMatchesTheTriangleDrawingUpToEdges) {
    EXPECT_GT(board.objects, 2000u);
    Frame before = Draw(true), now = Draw(false);
    const int w = before->w, h = before->h;
    long differing = 0, offEdge = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 a = At(before.get(), x, y), b = At(now.get(), x, y);
            int levels = LevelsApart(a, b);
            if (levels == 0) continue;
            ++differing;
            if (FoundNear(before.get(), x, y, b)) continue;
            if (++offEdge <= 5)
                std::cout << "(" << x << "," << y << ") differs by " << levels
                          << " levels away from an edge: " << std::hex << a << " before, " << b << " now\n"
                          << std::dec;
        }
    const double pixels = static_cast<double>(w) * h;
    std::cout << w << "x" << h << ": " << differing << " pixels differ, " << offEdge
              << " of them away from an edge\n";
    EXPECT_LE(differing / pixels, 0.01);
    EXPECT_LE(offEdge / pixels, 0.00001);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameComparisonTest,
                         ::testing::Values(SDL_Point{540, 960}, SDL_Point{1080, 1920}), [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
