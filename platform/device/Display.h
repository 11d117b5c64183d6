#pragma once
// The screen mode of the process: full screen or a window of a size. The window back end
// installs its own; without one (headless runs, tests) a stand-in only remembers what it was
// asked, starting as a full screen of 1280x720.

#include <cstdint>

namespace platform::device {

class IDisplay {
 public:
  virtual ~IDisplay() = default;
  virtual bool IsFullScreen() const = 0;
  // The current size in screen pixels.
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  // Full screen at the display's own resolution.
  virtual void SetFullScreen() = 0;
  // A window of the size (sizes below 1 are refused with a log line).
  virtual void SetWindowed(int32_t width, int32_t height) = 0;
};

class StandInDisplay final : public IDisplay {
 public:
  bool IsFullScreen() const override { return fullScreen; }
  int32_t Width() const override { return width; }
  int32_t Height() const override { return height; }
  void SetFullScreen() override;
  void SetWindowed(int32_t w, int32_t h) override;

  bool fullScreen = true;
  int32_t width = 1280, height = 720;
  // The display's own resolution, which full screen takes.
  int32_t displayWidth = 1280, displayHeight = 720;
};

// The installed display; the process's stand-in unless one was installed. The installed object
// must outlive its use; nullptr restores the stand-in.
IDisplay& CurrentDisplay();
void SetCurrentDisplay(IDisplay* display);

}  // namespace platform::device
