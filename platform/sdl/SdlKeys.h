#pragma once
// SDL key codes and modifier bits to the client's, as pure functions (testable without SDL
// running). SDL's codes for the printable ASCII keys are the characters themselves, as ours
// are; the rest go through a table. Modifiers: Command (SDL's GUI key) also counts as Control
// on macOS-family systems, where it is the shortcut key; elsewhere it is only `command`.

#include <cstdint>

#include "platform/input/KeyCode.h"
#include "platform/ui/UiInput.h"

namespace platform::sdl {

// True when built for macOS or iOS.
bool IsApplePlatform();

// SDL_Keycode in, our key out; None for a key we have no code for.
input::KeyCode KeyFromSdl(int32_t sdlKeycode);
// SDL_Keymod bits in.
KeyModifiers ModifiersFromSdl(uint16_t sdlMod, bool applePlatform);
// The character a key types into a text field by itself, for keys that send no text event
// (Return and Tab); 0 for the others, whose characters come as text input.
uint32_t ControlCharacterOf(input::KeyCode key);

}  // namespace platform::sdl
