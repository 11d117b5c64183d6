/*
 * Switches the client's window between desktop full screen and a window of a given size, and
 * reports which of the two it is in and how large it is. Nothing is stored here: the mode is asked
 * of SDL and the size of the SdlWindow on each call. Both setters do nothing while the window is
 * closed; a mode change that SDL refuses is logged and the rest of the call still runs.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/core/PlatformLog.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

bool SdlDisplay::IsFullScreen() const {
  if (!window_.isOpen()) return false;
  return (SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

int32_t SdlDisplay::Width() const { return window_.widthPixels(); }
int32_t SdlDisplay::Height() const { return window_.heightPixels(); }

void SdlDisplay::SetFullScreen() {
  if (!window_.isOpen()) return;
  // The desktop's own mode: no mode switch, so leaving it again is instant.
  if (SDL_SetWindowFullscreen(window_.handle(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    PlatformLog(LogLevel::Warning, std::string("The window cannot go full screen: ") + SDL_GetError());
  window_.RefreshSize();
}

void SdlDisplay::SetWindowed(int32_t width, int32_t height) {
  if (!window_.isOpen()) return;
  // Checked before full screen is left, so a refused size changes nothing.
  if (width < 1 || height < 1) {
    PlatformLog(LogLevel::Warning, "Refused a window of " + std::to_string(width) + "x" + std::to_string(height) + ".");
    return;
  }
  if (SDL_SetWindowFullscreen(window_.handle(), 0) != 0)
    PlatformLog(LogLevel::Warning, std::string("The window cannot leave full screen: ") + SDL_GetError());
  // The size is kept in drawable pixels; SDL sizes windows in points.
  const float density = window_.pixelDensity() > 0 ? window_.pixelDensity() : 1.0f;
  // At a density of 2, a request for 1280x720 pixels becomes 640x360 points.
  SDL_SetWindowSize(window_.handle(), static_cast<int>(std::lround(static_cast<float>(width) / density)),
                    static_cast<int>(std::lround(static_cast<float>(height) / density)));
  window_.RefreshSize();
}

}  // namespace platform::sdl
