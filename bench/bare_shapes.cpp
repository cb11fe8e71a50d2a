// The floor for drawing the variant board: a plain SDL program that draws the same shapes, labels and
// background as the app's 48-card board (bench/app_render_bench) the cheap way, with nothing of the app in
// its frame. The shapes are read once from the app's screen tree; every frame then is SDL calls only: the
// background copied from a texture made at the output size, each rounded shape as one filled rectangle per
// row of its corners plus one for its straight middle, outlines as the two sides of each row, opaque
// colours without blending, each label a texture rendered once.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "VariantBoardScreen.h"
#include "backend/sdl/Fonts.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/Text.h"

namespace {

struct Box {
    float x0, y0, x1, y1;
};
struct Shape {
    Box box;
    float radius;  // pixels
    SDL_Color fill, outline;
    float outlineWidth;  // pixels; 0 = none
};
struct Label {
    SDL_Texture* texture;
    SDL_Rect dst;
};

SDL_Color Sdl(engine::Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// How far row y (its centre) of a box with round corners of radius r starts inside the box.
float Inset(const Box& b, float r, float y) {
    float into = std::max(b.y0 + r - y, y - (b.y1 - r));
    if (into <= 0 || r <= 0) return 0;
    float t = std::min(into / r, 1.0f);
    return r - std::sqrt(r * r * (1 - t * t));
}

void AddRow(std::vector<SDL_Rect>& rects, int y, int h, float from, float to) {
    int a = static_cast<int>(std::ceil(from - 0.5f)), b = static_cast<int>(std::ceil(to - 0.5f));
    if (b > a) rects.push_back({a, y, b - a, h});
}

// One rectangle per corner row and one for the straight part; with an inner box, the band between them.
void Spans(const Box& b, float r, const Box* inner, float innerR, std::vector<SDL_Rect>& rects) {
    int top = static_cast<int>(b.y0), bottom = static_cast<int>(b.y1);
    int straightTop = static_cast<int>(std::ceil(b.y0 + r - 0.5f)),
        straightBottom = static_cast<int>(std::ceil(b.y1 - r - 0.5f));
    if (inner) {
        straightTop = std::max(straightTop, static_cast<int>(std::ceil(inner->y0 + innerR - 0.5f)));
        straightBottom = std::min(straightBottom, static_cast<int>(std::ceil(inner->y1 - innerR - 0.5f)));
    }
    for (int y = top; y < bottom;) {
        int h = (y == straightTop && straightBottom > straightTop) ? straightBottom - y : 1;
        float c = static_cast<float>(y) + 0.5f, d = Inset(b, r, c);
        if (inner && c >= inner->y0 && c < inner->y1) {
            float e = Inset(*inner, innerR, c);
            AddRow(rects, y, h, b.x0 + d, inner->x0 + e);
            AddRow(rects, y, h, inner->x1 - e, b.x1 - d);
        } else {
            AddRow(rects, y, h, b.x0 + d, b.x1 - d);
        }
        y += h;
    }
}

struct Picture {
    SDL_Texture* texture;
    SDL_Rect dst;
    bool opaque;
};

struct BareBoard {
    std::vector<Shape> shapes;
    std::vector<Label> labels;
    std::vector<Picture> pictures;

    // Reads what the board shows: every active image and label, placed in output pixels.
    BareBoard(SDL_Renderer* renderer, backend::Fonts& fonts, engine::Object& root, engine::Vec2 reference,
              int width, int height) {
        float scale = std::min(width / reference.x, height / reference.y);
        engine::Affine screen = engine::Affine::Scale({scale, scale});
        root.Visit([&](engine::Object& o) {
            if (!o.activeInHierarchy()) return;
            engine::Affine m = screen * o.worldTransform();
            engine::Rect r = o.localRect();
            engine::Vec2 p0 = m.Apply({r.x, r.y}), p1 = m.Apply({r.x + r.w, r.y + r.h});
            Box box{std::trunc(std::min(p0.x, p1.x)), std::trunc(std::min(p0.y, p1.y)),
                    std::trunc(std::max(p0.x, p1.x)), std::trunc(std::max(p0.y, p1.y))};
            if (auto* image = o.GetComponent<engine::Image>()) {
                if (!image->picture.empty()) {
                    AddPicture(renderer, image->picture, box);
                } else if (image->color.a > 0 || image->outline.a > 0) {
                    float radius = std::min(float{image->cornerRadius}, std::min(r.w, r.h) / 2) * scale;
                    shapes.push_back({box, radius, Sdl(image->color), Sdl(image->outline),
                                      image->outline.a > 0 ? image->outlineWidth * scale : 0});
                }
            }
            if (auto* text = o.GetComponent<engine::Text>(); text && !text->text.empty()) {
                TTF_Font* font = fonts.Get(std::max(1, static_cast<int>(text->fontSize * scale)), text->bold);
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, text->text.c_str(), Sdl(text->color));
                if (!s) return;
                SDL_Rect dst{static_cast<int>((box.x0 + box.x1 - s->w) / 2),
                             static_cast<int>((box.y0 + box.y1 - s->h) / 2), s->w, s->h};
                labels.push_back({SDL_CreateTextureFromSurface(renderer, s), dst});
                SDL_FreeSurface(s);
            }
        });
    }
    ~BareBoard() {
        for (auto& l : labels) SDL_DestroyTexture(l.texture);
        for (auto& p : pictures) SDL_DestroyTexture(p.texture);
    }

    void AddPicture(SDL_Renderer* renderer, const std::string& id, const Box& box) {
        const engine::Picture& p = engine::PictureLibrary::Get(id);
        int w = static_cast<int>(box.x1 - box.x0), h = static_cast<int>(box.y1 - box.y0);
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()), p.width, p.height,
                                               32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr);
        pictures.push_back({SDL_CreateTextureFromSurface(renderer, scaled),
                            {static_cast<int>(box.x0), static_cast<int>(box.y0), w, h},
                            true});
        SDL_SetTextureBlendMode(pictures.back().texture, SDL_BLENDMODE_NONE);
        SDL_FreeSurface(scaled);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(src);
    }

    void Draw(SDL_Renderer* renderer, std::vector<SDL_Rect>& rects) const {
        SDL_SetRenderDrawColor(renderer, 15, 15, 15, 255);
        SDL_RenderClear(renderer);
        for (auto& p : pictures) SDL_RenderCopy(renderer, p.texture, nullptr, &p.dst);
        for (auto& s : shapes) {
            auto fill = [&](SDL_Color c) {
                SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
            };
            if (s.fill.a > 0) {
                rects.clear();
                Spans(s.box, s.radius, nullptr, 0, rects);
                fill(s.fill);
            }
            if (s.outlineWidth > 0) {
                Box inner{s.box.x0 + s.outlineWidth, s.box.y0 + s.outlineWidth, s.box.x1 - s.outlineWidth,
                          s.box.y1 - s.outlineWidth};
                rects.clear();
                Spans(s.box, s.radius, &inner, std::max(0.0f, s.radius - s.outlineWidth), rects);
                fill(s.outline);
            }
        }
        for (auto& l : labels) SDL_RenderCopy(renderer, l.texture, nullptr, &l.dst);
    }
};

void BM_BareBoardRedraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    VariantBoardScreen screen("kardel-bare-shapes-bench");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        backend::Fonts fonts;
        BareBoard board(renderer, fonts, screen.scene.root(), screen.scene.referenceSize(), width, height);
        std::vector<SDL_Rect> rects;
        for (auto _ : state) {
            board.Draw(renderer, rects);
            SDL_RenderPresent(renderer);
        }
        state.counters["shapes"] = static_cast<double>(board.shapes.size());
        state.counters["labels"] = static_cast<double>(board.labels.size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_BareBoardRedraw)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
