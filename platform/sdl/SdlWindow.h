#pragma once
// The client's window: an SDL2 window with an OpenGL 3.3 core context that has a depth buffer
// (the town's meshes are drawn depth-tested before the UI). Sizes come in two units: window
// points (what SDL reports for the mouse and the window) and drawable pixels (what GL draws
// and what the toolkit lays out in); on a high-density display one point is several pixels.
//
// Opening initialises SDL's video; without a display Open fails with a reason, and the caller
// decides to run without a window. Main thread only.

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

struct SDL_Window;

namespace platform::sdl {

struct WindowOptions {
  std::string title = "Zire";
  int32_t width = 1280, height = 720;  // points
  bool resizable = true;
  bool hidden = false;  // tests draw without showing anything
  bool vsync = true;
};

// Window points (origin top left, y down) to screen pixels (origin bottom left, y up), for the
// point's pixel centre; and a screen-pixel rectangle back to window points (origin top left).
Vector2 WindowPointToScreen(float x, float y, int32_t windowW, int32_t windowH, int32_t pixelW, int32_t pixelH);
struct WindowRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};
WindowRect ScreenRectToWindow(const UiRect& r, int32_t windowW, int32_t windowH, int32_t pixelW, int32_t pixelH);

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Creates the window and its context and makes the context current. False with `error` set
  // (no display, no GL 3.3).
  bool Open(const WindowOptions& options, std::string& error);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  // Re-reads the window and drawable sizes (after a resize or a move to another display).
  void RefreshSize();
  int32_t widthPoints() const { return windowW_; }
  int32_t heightPoints() const { return windowH_; }
  int32_t widthPixels() const { return pixelW_; }
  int32_t heightPixels() const { return pixelH_; }
  // Drawable pixels per window point (1 on an ordinary display).
  float pixelDensity() const { return windowW_ > 0 ? static_cast<float>(pixelW_) / static_cast<float>(windowW_) : 1.0f; }
  float dpi() const;
  int32_t displayHeightPixels() const;
  uint32_t windowId() const;

  Vector2 ToScreen(float x, float y) const { return WindowPointToScreen(x, y, windowW_, windowH_, pixelW_, pixelH_); }
  WindowRect ToWindow(const UiRect& r) const { return ScreenRectToWindow(r, windowW_, windowH_, pixelW_, pixelH_); }

  // Shows the frame. With ZIRE_FRAME_CPU=1 in the environment (a development figure, nothing a
  // player sees) every 300th swap logs the main thread's CPU time a frame over those frames,
  // measured from swap to swap, and the swap's own share of it.
  void Swap();
  SDL_Window* handle() const { return window_; }

 private:
  struct FrameCpu {
    bool on = false;
    double lastEnd = -1;  // the thread's CPU seconds when the last swap returned
    double frameSeconds = 0, swapSeconds = 0;
    int32_t frames = 0;
  } frameCpu_;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  int32_t windowW_ = 0, windowH_ = 0, pixelW_ = 0, pixelH_ = 0;
};

}  // namespace platform::sdl
