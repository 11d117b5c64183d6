/*
 * Opens an SDL window with its GL context, converts between its two coordinate spaces and presents
 * frames. Open() builds in stages and leaves a failed window or context to Close(), which frees
 * whatever exists so far. RefreshSize() caches the point and pixel sizes that both conversions
 * scale by, so it has to run after a size change before coordinates are mapped. Swap() can also
 * gather CPU figures, which Open() switches on.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/core/PlatformLog.h"

namespace platform::sdl {

// Each axis has its own scale, and y is flipped by subtracting from the pixel height. With 720
// points over 1440 pixels, y = 0 gives 1440 - 0.5 * 2 = 1439 and y = 719 gives 1. A window size of
// 0 means scale 1, which avoids dividing by zero.
Vector2 WindowPointToScreen(float x, float y, int32_t windowW, int32_t windowH, int32_t pixelW, int32_t pixelH) {
  const float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
  const float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
  // SDL gives whole points for the mouse: take the middle of the point, so the top row of the
  // window still lies inside the screen rectangle.
  return {(x + 0.5f) * sx, static_cast<float>(pixelH) - (y + 0.5f) * sy};
}

WindowRect ScreenRectToWindow(const UiRect& r, int32_t windowW, int32_t windowH, int32_t pixelW, int32_t pixelH) {
  const float sx = pixelW > 0 ? static_cast<float>(windowW) / static_cast<float>(pixelW) : 1.0f;
  const float sy = pixelH > 0 ? static_cast<float>(windowH) / static_cast<float>(pixelH) : 1.0f;
  // In y-up pixels the top edge is yMax, so that edge becomes the window's y. At 1440 pixels over
  // 720 points, a yMax of 1360 gives top = 80 and y = 40.
  const float top = static_cast<float>(pixelH) - r.yMax();
  WindowRect w;
  w.x = static_cast<int32_t>(std::lround(r.x * sx));
  w.y = static_cast<int32_t>(std::lround(top * sy));
  w.w = static_cast<int32_t>(std::lround(r.width * sx));
  w.h = static_cast<int32_t>(std::lround(r.height * sy));
  return w;
}

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not start its video: ") + SDL_GetError();
    return false;
  }
  // Recorded so that Close() gives back just the one subsystem start made here.
  videoStarted_ = true;
  // SDL uses these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("SDL could not open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Late swap tearing where the driver has it, else plain vsync; off when asked.
  if (options.vsync) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  const char* frameCpu = std::getenv("ZIRE_FRAME_CPU");
  // Clearing the figures puts lastEnd back to -1, so a reopened window does not measure from an
  // earlier one's last swap.
  frameCpu_ = {};
  frameCpu_.on = frameCpu && std::strcmp(frameCpu, "1") == 0;
  // Desktop SDL starts with text input on; it belongs to the focused text field alone.
  SDL_StopTextInput();
  RefreshSize();
  return true;
}

// The context goes before its window, and both before the video subsystem. Clearing each handle
// makes a repeated call harmless, as when the destructor follows an explicit Close().
void SdlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
  windowW_ = windowH_ = pixelW_ = pixelH_ = 0;
}

void SdlWindow::RefreshSize() {
  if (!window_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  windowW_ = w, windowH_ = h;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  pixelW_ = w, pixelH_ = h;
}

// 0 stands for unknown: no window, or a display SDL cannot measure.
float SdlWindow::dpi() const {
  if (!window_) return 0;
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
  return ddpi;
}

int32_t SdlWindow::displayHeightPixels() const {
  if (!window_) return 0;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return pixelH_;
  return mode.h;
}

uint32_t SdlWindow::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

namespace {
// Counts the calling thread's CPU time, so time spent blocked, such as a sleep until vsync, is
// left out.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace

void SdlWindow::Swap() {
  if (!window_) return;
  if (!frameCpu_.on) {
    SDL_GL_SwapWindow(window_);
    return;
  }
  constexpr int32_t kFrames = 300;
  FrameCpu& f = frameCpu_;
  const double before = ThreadCpuSeconds();
  SDL_GL_SwapWindow(window_);
  const double after = ThreadCpuSeconds();
  // The first swap only sets the starting mark, so the first report comes at swap 301 and later
  // ones every 300. A total of 1.5 s over 300 frames prints as 5.000 ms.
  if (f.lastEnd >= 0) {
    f.frameSeconds += after - f.lastEnd, f.swapSeconds += after - before;
    if (++f.frames == kFrames) {
      char line[160];
      std::snprintf(line, sizeof line, "Frame CPU: the main thread spent %.3f ms a frame over %d frames, the swap %.3f ms of it.",
                    f.frameSeconds * 1e3 / kFrames, kFrames, f.swapSeconds * 1e3 / kFrames);
      PlatformLog(LogLevel::Info, line);
      f.frames = 0, f.frameSeconds = f.swapSeconds = 0;
    }
  }
  f.lastEnd = after;
}

}  // namespace platform::sdl
