/*
 * Lets a test drive the client through a real but hidden window and read back what was drawn. Open
 * builds the window, then the renderer, then the input, and makes that input the current one.
 * Draw, AttachPump and Click use these objects unchecked, so they need an Open that returned true.
 * Close takes everything down in the reverse order.
 */
#include "tests/sdl/ClientWindowProbe.h"

#include <SDL.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiInput.h"

namespace sdltest {

ClientWindowProbe::ClientWindowProbe() = default;

ClientWindowProbe::~ClientWindowProbe() { Close(); }

bool ClientWindowProbe::Open(int width, int height) {
  platform::sdl::WindowOptions options;
  options.width = width, options.height = height, options.hidden = true, options.vsync = false;
  window = std::make_unique<platform::sdl::SdlWindow>();
  std::string error;
  if (!window->Open(options, error)) return false;
  renderer = std::make_unique<platform::sdl::GlRenderer>();
  if (!renderer->ready()) return false;
  input = std::make_unique<platform::sdl::SdlInputSource>(window.get());
  platform::input::SetCurrentInput(input.get());
  return true;
}

// The pump goes first because it was built on the window and the input. The current input is
// cleared only if this probe got as far as setting one, so Close also fits a failed Open, and a
// second call does nothing.
void ClientWindowProbe::Close() {
  pump.reset();
  if (input) platform::input::SetCurrentInput(nullptr);
  input.reset();
  renderer.reset();
  if (window) window->Close();
  window.reset();
}

platform::render::FrameImage ClientWindowProbe::Draw(bool world) {
  // Without the world the lists are emptied, or the passes of an earlier call would be drawn
  // again.
  if (world)
    platform::render::WorldFrame::BuildDrawLists(worldLists);
  else
    worldLists.clear();
  platform::UiFrame::BuildDrawList(list);
  if (!renderer->BeginFrame(window->widthPixels(), window->heightPixels(), {0, 0, 0, 1})) return {};
  for (const platform::render::WorldDrawList& pass : worldLists) renderer->DrawWorld(pass);
  renderer->DrawUi(list);
  renderer->EndFrame();
  return renderer->ReadPixels();
}

void ClientWindowProbe::AttachPump(platform::Engine& engine) {
  pump = std::make_unique<platform::sdl::SdlEventPump>(*window, *input, platform::CurrentUiInput());
  pump->AttachTo(engine);
}

// Turns pixels with y up into the window points with y down that SDL events carry. In a 1280 x 720
// point window of 2560 x 1440 pixels, (300, 1340) becomes x = 300 / 2 = 150 and y = (1440 - 1340)
// / 2 = 50.
void ClientWindowProbe::Click(platform::Vector2 screen) {
  const float sx = static_cast<float>(window->widthPixels()) / static_cast<float>(window->widthPoints());
  const float sy = static_cast<float>(window->heightPixels()) / static_cast<float>(window->heightPoints());
  const int x = static_cast<int>(screen.x / sx);
  const int y = static_cast<int>((static_cast<float>(window->heightPixels()) - screen.y) / sy);
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window->windowId(), e.motion.x = x, e.motion.y = y;
    } else {
      e.button.windowID = window->windowId(), e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
  }
}

}  // namespace sdltest
