#pragma once
// Turns SDL's events into the toolkit's input events and the raw input source's state, once a
// frame. Positions go from window points (top left origin) to screen pixels (bottom left
// origin). A touch is the left button of its own pointer; the mouse events SDL makes up from
// touches are dropped, so a tap is not seen twice. Typed text comes as text input, the IME's
// pending text as composition; key-down events carry the key, its modifiers and, for Return
// and Tab (which send no text), their character. Closing the window sets quitRequested.

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/ui/UiInput.h"

union SDL_Event;

namespace platform {
class Engine;
}

namespace platform::sdl {

class SdlWindow;
class SdlInputSource;

class SdlEventPump {
 public:
  SdlEventPump(SdlWindow& window, SdlInputSource& input, UiInputQueue& queue);

  // Pumps at the start of every engine frame, before anything reads input.
  void AttachTo(Engine& engine);
  // Starts the input source's frame and handles every pending SDL event.
  void Pump();
  // One event, for tests and for Pump.
  void Handle(const SDL_Event& event);

  bool quitRequested() const { return quitRequested_; }
  // The window's drawable size changed (a resize or a move to a denser display).
  Event<int32_t, int32_t> OnScreenResized;

 private:
  SdlWindow& window_;
  SdlInputSource& input_;
  UiInputQueue& queue_;
  Vector2 mouse_;
  bool quitRequested_ = false;
  Subscription pumping_;
};

}  // namespace platform::sdl
