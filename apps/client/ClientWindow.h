#pragma once
// The client's window: the SDL2 window and its GL renderer, SDL's input as the process-wide
// input source, text entry, clipboard, browser opener, the screen mode and the mixer as the process-wide sound
// back end. Open installs them all; destruction puts the defaults back. Each engine frame
// starts by pumping the window's events into the toolkit's input queue (closing the window asks
// the engine to quit) and ends with Present, which builds the toolkit's draw list, draws it and
// swaps.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiInput.h"

namespace platform {
class Engine;
namespace sdl {
class SdlWindow;
class GlRenderer;
class SdlInputSource;
class SdlEventPump;
class SdlTextInputHost;
class SdlClipboard;
class SdlBrowser;
class SdlMixerAudio;
class SdlDisplay;
}  // namespace sdl
}  // namespace platform

namespace clientapp {

class ClientWindow {
 public:
  ClientWindow();
  ~ClientWindow();
  ClientWindow(const ClientWindow&) = delete;
  ClientWindow& operator=(const ClientWindow&) = delete;

  // Opens the window and installs the back ends; false with `error` when there is no display
  // or no usable GL. Without a sound device the window still opens (the reason is logged).
  bool Open(std::string& error);
  // "1280x720 points, 1280x720 pixels" once open.
  std::string Describe() const;
  // Pumps the window's events at the start of every frame of `engine`.
  void AttachTo(platform::Engine& engine);
  // Draws the frame and shows it.
  void Present();
  // Draws the current frame again (the world and the UI over it) without showing it and reads
  // its pixels back (rows bottom up), for window tests; empty when the window is not open.
  platform::render::FrameImage ReadFrame();
  // The draw list of the last frame drawn.
  const platform::DrawList& drawList() const { return drawList_; }

  bool quitRequested() const;

 private:
  // The world's lists and the UI's into the back buffer; false when no frame could begin.
  bool Draw();
  std::unique_ptr<platform::sdl::SdlWindow> window_;
  std::unique_ptr<platform::sdl::GlRenderer> renderer_;
  std::unique_ptr<platform::sdl::SdlInputSource> input_;
  std::unique_ptr<platform::sdl::SdlEventPump> pump_;
  std::unique_ptr<platform::sdl::SdlTextInputHost> textInput_;
  std::unique_ptr<platform::sdl::SdlClipboard> clipboard_;
  std::unique_ptr<platform::sdl::SdlBrowser> browser_;
  std::unique_ptr<platform::sdl::SdlMixerAudio> audio_;
  std::unique_ptr<platform::sdl::SdlDisplay> display_;
  platform::DrawList drawList_;
  std::vector<platform::render::WorldDrawList> worldLists_;  // kept from frame to frame
  platform::Subscription quitting_;
  bool installed_ = false;
};

}  // namespace clientapp
