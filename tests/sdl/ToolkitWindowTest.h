#pragma once
// A window test with the toolkit behind it: a headless engine on the manual clock, the window's
// input source and event pump feeding the engine's frames, an event system and a canvas. SDL
// events pushed into the window's queue reach the toolkit's objects at the next frame; Render
// draws the toolkit's draw list through the GL renderer and reads the pixels back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSource.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFrame.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/EngineScope.h"

namespace sdltest {

class ToolkitWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    using namespace platform;
    env = std::make_unique<testsupport::EngineScope>();
    input = std::make_unique<sdl::SdlInputSource>(&window);
    inputScope = std::make_unique<input::CurrentInputScope>(*input);
    CurrentUiInput().Take();
    pump = std::make_unique<sdl::SdlEventPump>(window, *input, CurrentUiInput());
    pump->AttachTo(env->engine);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    canvasTransform = canvasObject.transform();
  }
  void TearDown() override {
    pump.reset();
    inputScope.reset();
    env.reset();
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

  std::unique_ptr<testsupport::EngineScope> env;
  std::unique_ptr<platform::sdl::SdlInputSource> input;
  std::unique_ptr<platform::input::CurrentInputScope> inputScope;
  std::unique_ptr<platform::sdl::SdlEventPump> pump;
  platform::Transform* canvasTransform = nullptr;
};

}  // namespace sdltest
