#pragma once
// A hidden window with its GL context for one test, skipped with the reason when this machine
// can give none (no display and no offscreen GL).

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SdlWindow.h"

namespace sdltest {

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

  platform::sdl::SdlWindow window;
};

}  // namespace sdltest
