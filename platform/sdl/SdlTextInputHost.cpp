/*
 * Forwards text entry to SDL, which alone holds whether it is active; the caret rectangle is
 * converted with the sizes SdlWindow last read.
 */
#include "platform/sdl/SdlTextInputHost.h"

#include <SDL.h>

#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

void SdlTextInputHost::StartTextInput(const UiRect& caretRect) {
  // Set before starting, so the IME first opens at this caret.
  SetTextInputRect(caretRect);
  SDL_StartTextInput();
}

void SdlTextInputHost::SetTextInputRect(const UiRect& caretRect) {
  const WindowRect w = window_.ToWindow(caretRect);
  SDL_Rect r{w.x, w.y, w.w, w.h};
  SDL_SetTextInputRect(&r);
}

void SdlTextInputHost::StopTextInput() { SDL_StopTextInput(); }

bool SdlTextInputHost::IsTextInputActive() const { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace platform::sdl
