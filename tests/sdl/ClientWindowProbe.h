#pragma once
// The client's window as the program opens it, for tests that run the client in this process
// and read its pixels back: a hidden 1280 x 720 window with its GL renderer and its input (the
// client reads the screen through it), and one call that draws the current frame as the window
// presents it (the world's cameras, then the UI over them) and returns it. Close order matters:
// the client goes first (it reads the screen through the input), then this.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiInput.h"

namespace sdltest {

class ClientWindowProbe {
 public:
  ~ClientWindowProbe() { Close(); }

  // False when no window with GL can be had here.
  bool Open(int width = 1280, int height = 720) {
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
  void Close() {
    pump.reset();
    if (input) platform::input::SetCurrentInput(nullptr);
    input.reset();
    renderer.reset();
    if (window) window->Close();
    window.reset();
  }

  // The current frame drawn and read back; empty when the frame could not be begun. Without
  // `world` only the UI is drawn, over the cleared window: what the panels themselves cover.
  platform::render::FrameImage Draw(bool world = true) {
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

  // The window's events reach the client's interface from the client's next frame on.
  void AttachPump(platform::Engine& engine) {
    pump = std::make_unique<platform::sdl::SdlEventPump>(*window, *input, platform::CurrentUiInput());
    pump->AttachTo(engine);
  }
  // A left click at a screen pixel (y up, as the toolkit counts), through SDL's queue as a
  // player's click comes; the attached pump hands it on.
  void Click(platform::Vector2 screen) {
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

  platform::DrawList list;
  std::vector<platform::render::WorldDrawList> worldLists;
  std::unique_ptr<platform::sdl::SdlWindow> window;
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
  std::unique_ptr<platform::sdl::SdlInputSource> input;
  std::unique_ptr<platform::sdl::SdlEventPump> pump;
};

}  // namespace sdltest
