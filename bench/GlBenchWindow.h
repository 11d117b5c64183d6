#pragma once
// A hidden window with GL for the benchmarks that draw through GlRenderer: the window, the
// renderer and the window's input as the client's program makes them (SDL's offscreen driver
// without a display, no sound, no vsync), closed in order. `error` says why there is none.

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/input/InputSource.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlWindow.h"

namespace bench {

struct GlBenchWindow {
  GlBenchWindow(int width, int height, std::string& error) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::sdl::WindowOptions options;
    options.width = width, options.height = height;
    options.hidden = true, options.vsync = false;
    if (!window.Open(options, error)) {
      error = "no window with GL: " + error;
      return;
    }
    renderer = std::make_unique<platform::sdl::GlRenderer>();
    if (!renderer->ready()) {
      error = "the GL renderer's programs do not build";
      return;
    }
    input = std::make_unique<platform::sdl::SdlInputSource>(&window);
    platform::input::SetCurrentInput(input.get());
  }
  ~GlBenchWindow() {
    if (input) platform::input::SetCurrentInput(nullptr);
    input.reset();
    renderer.reset();
    window.Close();
  }
  GlBenchWindow(const GlBenchWindow&) = delete;
  GlBenchWindow& operator=(const GlBenchWindow&) = delete;

  platform::sdl::SdlWindow window;
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
  std::unique_ptr<platform::sdl::SdlInputSource> input;
};

}  // namespace bench
