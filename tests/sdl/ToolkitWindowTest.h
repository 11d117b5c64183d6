#pragma once
// A window test with the toolkit behind it: a headless engine on the manual clock, the window's
// input source and event pump feeding the engine's frames, an event system and a canvas. SDL
// events pushed into the window's queue reach the toolkit's objects at the next frame.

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


  std::unique_ptr<testsupport::EngineScope> env;
  std::unique_ptr<platform::sdl::SdlInputSource> input;
  std::unique_ptr<platform::input::CurrentInputScope> inputScope;
  std::unique_ptr<platform::sdl::SdlEventPump> pump;
  platform::Transform* canvasTransform = nullptr;
};

}  // namespace sdltest
