// One full redraw with the software renderer, at the window's default size and at the reference size: the
// variant board with 48 cards and 8 effects, the app's busiest screen. Text textures are cached after the
// first pass, as in the running app. The bare SDL program drawing the same pixels the cheap way is
// bench/bare_shapes.cpp.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "VariantBoardScreen.h"
#include "backend/sdl/Fonts.h"
#include "backend/sdl/SceneRenderer.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

void BM_BoardRedraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    VariantBoardScreen board("kardel-render-bench");
    size_t rounded = 0, labels = 0;
    board.scene.root().Visit([&](engine::Object& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* image = o.GetComponent<engine::Image>(); image && image->cornerRadius > 0) ++rounded;
        if (auto* text = o.GetComponent<engine::Text>(); text && !text->text.empty()) ++labels;
    });
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        backend::Fonts fonts;
        backend::SceneRenderer drawer(renderer, fonts);
        drawer.Draw(board.scene.root(), board.scene.referenceSize());
        for (auto _ : state) {
            drawer.Draw(board.scene.root(), board.scene.referenceSize());
            SDL_RenderPresent(renderer);
        }
        state.counters["objects"] = static_cast<double>(board.objects);
        state.counters["rounded_shapes"] = static_cast<double>(rounded);
        state.counters["labels"] = static_cast<double>(labels);
        state.counters["cached_texts"] = static_cast<double>(drawer.cachedTexts());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_BoardRedraw)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
