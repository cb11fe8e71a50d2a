#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "backend/sdl/InputMapper.h"

// A window of SDL's dummy video driver, 1000x960, with the input mapper of the real window: the reference
// screen is drawn at half size with bars of 230 on either side, so window point (230 + x/2, y/2) is
// reference point (x, y).
class DummySdlWindow {
  public:
    DummySdlWindow() = default;
    DummySdlWindow(const DummySdlWindow&) = delete;
    DummySdlWindow& operator=(const DummySdlWindow&) = delete;
    ~DummySdlWindow() {
        mapper.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (opened_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Call under ASSERT_NO_FATAL_FAILURE: it fails the test when SDL cannot make the window.
    void Open() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        opened_ = true;
        window = SDL_CreateWindow("test", 0, 0, 1000, 960, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        mapper = std::make_unique<backend::InputMapper>(window, renderer);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<backend::InputMapper> mapper;

  private:
    bool opened_ = false;
};
