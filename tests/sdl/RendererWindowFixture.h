#pragma once
// A hidden window with the GL renderer ready on it and the scripted input reporting the
// window's size as the screen's: what the tests that draw world passes themselves and read
// back pixels start from. DrawWorld draws every camera's world pass on black (and a UI draw
// list over it, when given) and reads the frame back.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/render/WorldFrame.h"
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
  platform::render::FrameImage DrawWorld(const platform::DrawList* ui = nullptr) {
    platform::render::WorldFrame::BuildDrawLists(lists);
    EXPECT_TRUE(renderer->BeginFrame(window.widthPixels(), window.heightPixels(), {0, 0, 0, 1}));
    for (const platform::render::WorldDrawList& l : lists) renderer->DrawWorld(l);
    if (ui) renderer->DrawUi(*ui);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }

  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope inputScope{screen};
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
  std::vector<platform::render::WorldDrawList> lists;
};

}  // namespace sdltest
