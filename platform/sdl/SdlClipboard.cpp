#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include "platform/core/PlatformLog.h"

namespace platform::sdl {

std::string SdlClipboard::GetText() const {
  if (SDL_HasClipboardText() != SDL_TRUE) return {};
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result(text);
  SDL_free(text);
  return result;
}

void SdlClipboard::SetText(const std::string& utf8) {
  // The text may be a lobby code or anything a player copied: its length, never its content.
  if (SDL_SetClipboardText(utf8.c_str()) != 0)
    PlatformLog(LogLevel::Warning, "Could not write " + std::to_string(utf8.size()) + " bytes to the clipboard: " + SDL_GetError());
}

bool SdlBrowser::Launch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    PlatformLog(LogLevel::Error, std::string("The system could not open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform::sdl
