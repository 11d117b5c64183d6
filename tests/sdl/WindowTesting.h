#pragma once
// A hidden window with its GL context for one test, skipped with the reason when this machine
// can give none (no display and no offscreen GL). Mouse events pushed into the window's queue
// reach whatever pumps it; Render draws the toolkit's draw list of the current engine through
// the GL renderer and reads the pixels back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UiFrame.h"

namespace sdltest {

struct Rgb {
  int r, g, b;
};

// The colour of a read-back pixel (origin bottom left).
inline Rgb RgbAt(const platform::render::FrameImage& image, int x, int y) {
  const uint32_t p = image.At(x, y);
  return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)};
}

class WindowTest : public testing::Test {
 protected:
  static constexpr int32_t kWidth = 64, kHeight = 48;

  // A test that needs more room sets these in its constructor.
  int32_t width = kWidth, height = kHeight;

  void SetUp() override {
    platform::sdl::WindowOptions options;
    options.width = width, options.height = height, options.hidden = true, options.vsync = false;
    options.resizable = true;
    std::string error;
    if (!window.Open(options, error)) GTEST_SKIP() << "no window can be opened here: " << error;
  }

  // Mouse events at a window point (SDL's points, y down).
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window.windowId(), e.motion.x = x, e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.windowID = window.windowId(), e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED, e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void PushClick(int x, int y) {
    PushMouse(SDL_MOUSEMOTION, x, y);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
  }
  // The window point over a screen pixel (y up, as the toolkit counts).
  SDL_Point WindowPointOf(platform::Vector2 screen) const {
    const float sx = static_cast<float>(window.widthPixels()) / static_cast<float>(window.widthPoints());
    const float sy = static_cast<float>(window.heightPixels()) / static_cast<float>(window.heightPoints());
    return {static_cast<int>(screen.x / sx), static_cast<int>((static_cast<float>(window.heightPixels()) - screen.y) / sy)};
  }
  platform::render::FrameImage Render() {
    platform::sdl::GlRenderer renderer;
    EXPECT_TRUE(renderer.ready());
    platform::DrawList list;
    platform::UiFrame::BuildDrawList(list);
    renderer.BeginFrame(window.widthPixels(), window.heightPixels(), {0, 0, 0, 1});
    renderer.DrawUi(list);
    renderer.EndFrame();
    return renderer.ReadPixels();
  }

  platform::sdl::SdlWindow window;
};

}  // namespace sdltest
