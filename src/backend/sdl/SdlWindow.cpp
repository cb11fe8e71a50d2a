#include "backend/sdl/SdlWindow.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Scene.h"
#include "engine/ScreenShape.h"

namespace backend {

namespace {

// True for an OpenGL renderer whose driver is a software rasteriser (Mesa's llvmpipe or softpipe, or
// SwiftShader), unless the user chose the render driver through SDL's own hint.
bool RasterisesOnTheProcessor(SDL_Renderer* renderer) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && *chosen) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string driver(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (driver.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace

SdlWindow::SdlWindow(const WindowDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError() +
                                 " (no display? --headless runs without one)");
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody sees is no use unless
    // it was asked for (tests).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display found (SDL could only offer its " + driver +
                                 " driver); --headless runs without one");
    }
    fonts_ = std::make_unique<Fonts>();
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                               def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && RasterisesOnTheProcessor(renderer_)) {
        // OpenGL drawn by the processor (no graphics card) spends more per frame than SDL's own software
        // renderer on our flat shapes and spans: 2.0 % against 1.3 % of a core with a running clock.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        rendererName_ = info.name ? info.name : "";
    }
    drawer_ = std::make_unique<SceneRenderer>(renderer_, *fonts_);
    input_ = std::make_unique<InputMapper>(window_, renderer_);
    wakeEvent_ = SDL_RegisterEvents(1);
}

SdlWindow::~SdlWindow() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    fonts_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::Vec2 SdlWindow::referenceSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return engine::ReferenceSizeFor(w, h);
}

int SdlWindow::MillisecondsToNextRoutine(const engine::Scene& scene, Uint64 lastFrame) const {
    auto due = scene.NextWakeTime();
    if (!due) return -1;
    // Game time runs at the real rate: what has passed since the last frame counts towards the wait.
    double sinceFrame = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    double wait = *due - scene.clock().time() - sinceFrame;
    return wait <= 0 ? 0 : static_cast<int>(std::ceil(wait * 1000));
}

void SdlWindow::Run(engine::Scene& scene, const std::function<void()>& onFirstFrame) {
    input_->onPress = onPress;
    input_->FitScene(scene);  // the window manager may have given another size than asked for
    const Uint32 wake = wakeEvent_;
    scene.mainThread().SetWakeup([wake] {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);  // thread-safe; it ends SDL_WaitEvent on the main thread
    });
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false, first = true;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            scene.MarkNeedsDraw();  // what was drawn is lost
            return true;
        }
        engine::Vec2 shape = scene.referenceSize();
        bool wanted = e.type == wake || input_->Handle(e, scene, quit);
        if (scene.referenceSize() != shape && onReshape) onReshape(scene.referenceSize());
        return wanted;
    };
    while (!quit) {
        bool due = first || scene.WantsFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) due |= handle(e);
        while (!due && !quit) {
            int timeout = MillisecondsToNextRoutine(scene, last);
            if (timeout == 0) {
                // A routine is due, but frames still come at most once a frame slot: a routine that waits
                // for every next frame must not make the loop spin.
                double since = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
                if (since >= kFrameSeconds) break;
                timeout = static_cast<int>(std::ceil((kFrameSeconds - since) * 1000));
            }
            int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
            if (!got) break;  // the routine is due
            due |= handle(e);
            while (SDL_PollEvent(&e)) due |= handle(e);
        }
        if (quit) break;

        Uint64 start = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(start - last) / frequency;
        if (dt > 2 * kFrameSeconds && scene.events().HasQueued()) {
            scene.CatchUp(dt);  // the sleep that the input ended, in a frame of its own
            dt = 0;
        }
        scene.Advance(dt);
        last = start;
        if (first || scene.NeedsDraw()) {
            scene.MarkDrawn();
            drawer_->Draw(scene.root(), scene.referenceSize());
            SDL_RenderPresent(renderer_);
            ++framesDrawn_;
        }
        if (first && onFirstFrame) onFirstFrame();
        first = false;

        if (scene.WantsFrame()) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
            if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
        }
    }
    scene.mainThread().SetWakeup(nullptr);
}

}  // namespace backend
