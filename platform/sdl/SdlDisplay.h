#pragma once
// The screen mode of the client's window: full screen at the desktop's resolution, or a window
// of a size in drawable pixels. Main thread only; the window must outlive it.

#include "platform/device/Display.h"

namespace platform::sdl {

class SdlWindow;

class SdlDisplay final : public device::IDisplay {
 public:
  explicit SdlDisplay(SdlWindow& window) : window_(window) {}
  bool IsFullScreen() const override;
  int32_t Width() const override;
  int32_t Height() const override;
  void SetFullScreen() override;
  void SetWindowed(int32_t width, int32_t height) override;

 private:
  SdlWindow& window_;
};

}  // namespace platform::sdl
