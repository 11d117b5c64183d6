/*
 * Drains SDL's event queue once a frame and hands the input on in two forms: as state to be polled
 * in the input source, and as ordered events in the toolkit's queue. Pump opens the input source's
 * frame and then gives each event to Handle, which sorts by type. Pointer positions become screen
 * pixels before either side sees them. The last mouse position is kept because wheel events are
 * queued with it, and the debug GUI is shown the mouse as it moves or clicks.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/ImmediateGui.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {
namespace {

// The debug GUI counts rows from the top, the screen from the bottom.
void ShowPointerToGui(Vector2 mouse, int32_t heightPixels, bool mainDown) {
  // In a window 800 pixels high, a mouse at y 600 is shown to the GUI at 200.
  render::ImmediateGui::SetPointer(mouse.x, static_cast<float>(heightPixels) - mouse.y, mainDown);
}

// False for the side buttons, with `button` left unset: the toolkit gets no event for them, though
// they still reach the input source through MouseKeyOf.
bool ButtonOf(uint8_t sdlButton, PointerButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = PointerButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = PointerButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = PointerButton::Middle; return true;
    default: return false;
  }
}

// SDL numbers its buttons from 1 (left, middle, right, then the side buttons); our mouse keys
// from Mouse0 (left, right, middle, ...).
input::KeyCode MouseKeyOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return input::MouseButtonKey(0);
    case SDL_BUTTON_RIGHT: return input::MouseButtonKey(1);
    case SDL_BUTTON_MIDDLE: return input::MouseButtonKey(2);
    // Side buttons 4 to 7 become mouse keys 3 to 6. Any other number gives None, which KeyChanged
    // ignores.
    default: return sdlButton >= 4 && sdlButton <= 7 ? input::MouseButtonKey(sdlButton - 1) : input::KeyCode::None;
  }
}

// Counts the bytes that do not continue a UTF-8 sequence (those not of the form 10xxxxxx), up to
// the terminator or `bytes`. An "a" followed by a two-byte letter is three bytes and counts as 2.
int32_t CodePoints(const char* utf8, int32_t bytes) {
  int32_t n = 0;
  for (int32_t i = 0; i < bytes && utf8[i]; ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

SdlEventPump::SdlEventPump(SdlWindow& window, SdlInputSource& input, UiInputQueue& queue)
    : window_(window), input_(input), queue_(queue) {}

void SdlEventPump::AttachTo(Engine& engine) {
  // The callback captures `this`, so the pump must stay where it is for as long as the
  // subscription lasts.
  pumping_ = engine.OnSampleInput.Subscribe([this] { Pump(); });
}

void SdlEventPump::Pump() {
  // Has to come before the events: it clears the downs and ups of the last frame, and run later it
  // would wipe those that have just arrived.
  input_.BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlEventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != window_.windowId()) break;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        // The old size is read before the refresh, so listeners hear only of a real change; a move
        // to another display that leaves the drawable size alone raises nothing.
        const int32_t w = window_.widthPixels(), h = window_.heightPixels();
        window_.RefreshSize();
        if (w != window_.widthPixels() || h != window_.heightPixels())
          OnScreenResized.Raise(window_.widthPixels(), window_.heightPixels());
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = window_.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      queue_.PointerMove(mouse_);
      ShowPointerToGui(mouse_, window_.heightPixels(), input_.GetMouseButton(0));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = window_.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // The key state changes first, because the GUI call below reads button 0 back from the input
      // source.
      input_.KeyChanged(MouseKeyOf(e.button.button), down);
      ShowPointerToGui(mouse_, window_.heightPixels(), input_.GetMouseButton(0));
      PointerButton button;
      if (!ButtonOf(e.button.button, button)) break;
      if (down)
        queue_.PointerDown(mouse_, button);
      else
        queue_.PointerUp(mouse_, button);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reverses the signs when the system scrolls the flipped way; this turns them back, so
      // the toolkit sees one convention.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      queue_.Scroll(mouse_, {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    // SDL measures a finger's y down from the top, so it is turned over: 0.25 in a window 800
    // pixels high lands at 600.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vector2 p{e.tfinger.x * static_cast<float>(window_.widthPixels()),
                      (1.0f - e.tfinger.y) * static_cast<float>(window_.heightPixels())};
      const auto id = static_cast<int32_t>(e.tfinger.fingerId);
      const input::TouchPhase phase = e.type == SDL_FINGERDOWN ? input::TouchPhase::Began
                                      : e.type == SDL_FINGERUP ? input::TouchPhase::Ended
                                                               : input::TouchPhase::Moved;
      input_.TouchChanged(id, p, phase);
      if (e.type == SDL_FINGERDOWN)
        queue_.PointerDown(p, PointerButton::Left, id);
      else if (e.type == SDL_FINGERUP)
        queue_.PointerUp(p, PointerButton::Left, id);
      else
        queue_.PointerMove(p, id);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const input::KeyCode key = KeyFromSdl(e.key.keysym.sym);
      const KeyModifiers mods = ModifiersFromSdl(e.key.keysym.mod, IsApplePlatform());
      if (e.type == SDL_KEYDOWN) {
        // KeyChanged ignores a repeat only while the key is in its held set. After ReleaseAll has
        // emptied that set, a repeat let through would look like a new press.
        if (!e.key.repeat) input_.KeyChanged(key, true);
        // Repeats reach the toolkit: a held Backspace keeps deleting.
        if (key != input::KeyCode::None) queue_.KeyDown(key, ControlCharacterOf(key), mods);
      } else {
        input_.KeyChanged(key, false);
        if (key != input::KeyCode::None) queue_.KeyUp(key, mods);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (e.text.text[0] != '\0') queue_.Text(e.text.text);
      break;
    case SDL_TEXTEDITING: {
      // SDL counts the cursor in code points of the composition.
      const int32_t length = CodePoints(e.edit.text, SDL_TEXTEDITINGEVENT_TEXT_SIZE);
      // The cursor may stand from 0 up to the length, which is the place after the last character;
      // a start outside that range is pulled in.
      queue_.Composition(e.edit.text, std::clamp<int32_t>(e.edit.start, 0, length));
      break;
    }
    default:
      break;
  }
}

}  // namespace platform::sdl
