#pragma once
// A hidden window with the GL renderer ready on it and the scripted input reporting the
// window's size as the screen's: what the tests that draw world passes themselves and read
// back pixels start from.

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSource.h"
#include "platform/sdl/GlRenderer.h"
#include "tests/sdl/WindowTesting.h"

namespace sdltest {

class RendererWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    renderer = std::make_unique<platform::sdl::GlRenderer>();
    ASSERT_TRUE(renderer->ready());
    screen.SetScreen(window.widthPixels(), window.heightPixels());
  }
  void TearDown() override { renderer.reset(); }

  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope inputScope{screen};
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
};

}  // namespace sdltest
