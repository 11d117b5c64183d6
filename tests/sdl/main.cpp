// The window tests' entry point. The GL driver stays loaded until the process ends: SDL
// unloads the GL library when its video stops, and the driver's leftovers would then show in
// LeakSanitizer's report without a library name to suppress them by.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // No display: draw through SDL's offscreen driver (EGL with Mesa's software GL).
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ZIRE_CONTENT_DIR", ZIRE_SDL_TEST_CONTENT_DIR, 0);
  // Deliberately never closed. Mesa's software driver is the one the GL libraries load by
  // themselves (and unload with the last context).
  for (const char* library : {"libGL.so.1", "libEGL.so.1", "libGLX_mesa.so.0", "libEGL_mesa.so.0",
                              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
    [[maybe_unused]] void* handle = dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
