// One full redraw of the whole design with the software renderer, at the window's default size and at
// the reference size. Text textures are cached after the first pass, as in the running app.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "backend/null/NullPlatform.h"
#include "backend/sdl/Fonts.h"
#include "backend/sdl/SceneRenderer.h"
#include "design/AppDesign.h"
#include "engine/Automation.h"
#include "engine/Scene.h"

namespace {

void BM_FullRedraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto dataDir = std::filesystem::temp_directory_path() / "kardel-render-bench";
    std::filesystem::create_directories(dataDir);
    backend::NullPlatform platform(dataDir);
    engine::Scene scene(platform);
    AppConfig config;
    config.dataDir = dataDir;
    BuildAppDesign(scene, config);
    engine::Driver(scene).Frames(2);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    size_t objects = 0;
    scene.root().Visit([&](engine::Object&) { ++objects; });
    {
        backend::Fonts fonts;
        backend::SceneRenderer drawer(renderer, fonts);
        drawer.Draw(scene.root(), scene.referenceSize());
        for (auto _ : state) {
            drawer.Draw(scene.root(), scene.referenceSize());
            SDL_RenderPresent(renderer);
        }
        state.counters["objects"] = static_cast<double>(objects);
        state.counters["cached_texts"] = static_cast<double>(drawer.cachedTexts());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(BM_FullRedraw)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
