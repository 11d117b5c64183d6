/*
 * Translates SDL's key codes and modifier bits into the client's own, and names the character for
 * keys that send no text. The functions keep no state, so they can be called in any order. A code
 * without a counterpart comes out as None or 0, which callers have to expect.
 */
#include "platform/sdl/SdlKeys.h"

#include <SDL.h>

#include <utility>

namespace platform::sdl {

// Fixed when the code is built. ModifiersFromSdl takes the answer as a parameter, so both
// behaviours can be tried on one system.
bool IsApplePlatform() {
#if defined(__APPLE__)
  return true;
#else
  return false;
#endif
}

// The letter "a" arrives as 97 and passes straight through. The codes 65 to 90, the upper-case
// letters, are left out of the direct range and end as None, since a letter key is reported in
// lower case.
input::KeyCode KeyFromSdl(int32_t sdlKeycode) {
  using input::KeyCode;
  // The printable ASCII keys (SDL reports letters in lower case) and the few control
  // characters share their numbers with ours; every one of them has a name on our side.
  if ((sdlKeycode >= 32 && sdlKeycode <= 64) || (sdlKeycode >= 91 && sdlKeycode <= 127) || sdlKeycode == 8 ||
      sdlKeycode == 9 || sdlKeycode == 13 || sdlKeycode == 27)
    return static_cast<KeyCode>(sdlKeycode);
  // Keys that are not characters: their SDL codes lie far above the ASCII range, so a cast would
  // give no key of ours. A new key needs a row here, or it is reported as None.
  static constexpr std::pair<SDL_Keycode, KeyCode> kTable[] = {
      {SDLK_CLEAR, KeyCode::Clear},
      {SDLK_PAUSE, KeyCode::Pause},
      {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_KP_1, KeyCode::Keypad1},
      {SDLK_KP_2, KeyCode::Keypad2},
      {SDLK_KP_3, KeyCode::Keypad3},
      {SDLK_KP_4, KeyCode::Keypad4},
      {SDLK_KP_5, KeyCode::Keypad5},
      {SDLK_KP_6, KeyCode::Keypad6},
      {SDLK_KP_7, KeyCode::Keypad7},
      {SDLK_KP_8, KeyCode::Keypad8},
      {SDLK_KP_9, KeyCode::Keypad9},
      {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
      {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
      {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
      {SDLK_KP_MINUS, KeyCode::KeypadMinus},
      {SDLK_KP_PLUS, KeyCode::KeypadPlus},
      {SDLK_KP_ENTER, KeyCode::KeypadEnter},
      {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_INSERT, KeyCode::Insert},
      {SDLK_HOME, KeyCode::Home},
      {SDLK_END, KeyCode::End},
      {SDLK_PAGEUP, KeyCode::PageUp},
      {SDLK_PAGEDOWN, KeyCode::PageDown},
      {SDLK_F1, KeyCode::F1},
      {SDLK_F2, KeyCode::F2},
      {SDLK_F3, KeyCode::F3},
      {SDLK_F4, KeyCode::F4},
      {SDLK_F5, KeyCode::F5},
      {SDLK_F6, KeyCode::F6},
      {SDLK_F7, KeyCode::F7},
      {SDLK_F8, KeyCode::F8},
      {SDLK_F9, KeyCode::F9},
      {SDLK_F10, KeyCode::F10},
      {SDLK_F11, KeyCode::F11},
      {SDLK_F12, KeyCode::F12},
      {SDLK_F13, KeyCode::F13},
      {SDLK_F14, KeyCode::F14},
      {SDLK_F15, KeyCode::F15},
      {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
      {SDLK_CAPSLOCK, KeyCode::CapsLock},
      {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
      {SDLK_RSHIFT, KeyCode::RightShift},
      {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_RCTRL, KeyCode::RightControl},
      {SDLK_LCTRL, KeyCode::LeftControl},
      {SDLK_RALT, KeyCode::RightAlt},
      {SDLK_LALT, KeyCode::LeftAlt},
  };
  for (const auto& [sdl, ours] : kTable)
    if (sdl == sdlKeycode) return ours;
  return KeyCode::None;
}

KeyModifiers ModifiersFromSdl(uint16_t sdlMod, bool applePlatform) {
  KeyModifiers m;
  // Each mask covers the left and the right key together, so either one sets the flag.
  m.shift = (sdlMod & KMOD_SHIFT) != 0;
  m.control = (sdlMod & KMOD_CTRL) != 0;
  m.alt = (sdlMod & KMOD_ALT) != 0;
  m.command = (sdlMod & KMOD_GUI) != 0;
  m.capsLock = (sdlMod & KMOD_CAPS) != 0;
  // Control is added and `command` stays set, so a shortcut can test either one. Control held by
  // itself still counts as well.
  if (applePlatform && m.command) m.control = true;
  return m;
}

// Keypad Enter gives the same newline as Return. Keys such as Backspace and Escape give 0 and must
// be handled by their key code.
uint32_t ControlCharacterOf(input::KeyCode key) {
  switch (key) {
    case input::KeyCode::Return:
    case input::KeyCode::KeypadEnter:
      return '\n';
    case input::KeyCode::Tab:
      return '\t';
    default:
      return 0;
  }
}

}  // namespace platform::sdl
