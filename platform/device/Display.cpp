#include "platform/device/Display.h"

#include <string>

#include "platform/core/PlatformLog.h"

namespace platform::device {

namespace {
IDisplay* g_display = nullptr;
}  // namespace

void StandInDisplay::SetFullScreen() {
  fullScreen = true;
  width = displayWidth, height = displayHeight;
}

void StandInDisplay::SetWindowed(int32_t w, int32_t h) {
  // A refused size leaves both mode and size untouched, so a full screen stays full screen.
  if (w < 1 || h < 1) {
    PlatformLog(LogLevel::Warning, "Refused a window of " + std::to_string(w) + "x" + std::to_string(h) + ".");
    return;
  }
  fullScreen = false;
  width = w, height = h;
}

IDisplay& CurrentDisplay() {
  static StandInDisplay standIn;
  return g_display ? *g_display : standIn;
}

void SetCurrentDisplay(IDisplay* display) { g_display = display; }

}  // namespace platform::device
