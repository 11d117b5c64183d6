#pragma once
// The client's window as the program opens it, for tests that run the client in this process
// and read its pixels back: a hidden 1280 x 720 window with its GL renderer and its input (the
// client reads the screen through it), and one call that draws the current frame as the window
// presents it (the world's cameras, then the UI over them) and returns it. Close order matters:
// the client goes first (it reads the screen through the input), then this.
//
// SDL and the window's classes stay in ClientWindowProbe.cpp: a test that reaches into the
// window, the renderer or the input includes their headers itself.

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/ui/DrawList.h"

namespace platform {
class Engine;
namespace sdl {
class GlRenderer;
class SdlEventPump;
class SdlInputSource;
class SdlWindow;
}  // namespace sdl
}  // namespace platform

namespace sdltest {

class ClientWindowProbe {
 public:
  ClientWindowProbe();
  ~ClientWindowProbe();

  // False when no window with GL can be had here.
  bool Open(int width = 1280, int height = 720);
  void Close();

  // The current frame drawn and read back; empty when the frame could not be begun. Without
  // `world` only the UI is drawn, over the cleared window: what the panels themselves cover.
  platform::render::FrameImage Draw(bool world = true);

  // The window's events reach the client's interface from the client's next frame on.
  void AttachPump(platform::Engine& engine);
  // A left click at a screen pixel (y up, as the toolkit counts), through SDL's queue as a
  // player's click comes; the attached pump hands it on.
  void Click(platform::Vector2 screen);

  platform::DrawList list;
  std::vector<platform::render::WorldDrawList> worldLists;
  std::unique_ptr<platform::sdl::SdlWindow> window;
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
  std::unique_ptr<platform::sdl::SdlInputSource> input;
  std::unique_ptr<platform::sdl::SdlEventPump> pump;
};

}  // namespace sdltest
