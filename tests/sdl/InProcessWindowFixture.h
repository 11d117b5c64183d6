#pragma once
// The client in this process drawn in its own window: the in-process fixture with the window
// probe beside it, a frame drawn after a few client frames, and one pixel's colour. The client
// ends before the window closes (it reads the screen through the window's input).

#include <cstdint>

#include "apps/client/ClientApp.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/sdl/ClientWindowProbe.h"

namespace sdltest {

class InProcessWindowFixture : public e2e::InProcessFixture {
 protected:
  ~InProcessWindowFixture() override {
    if (app) app->Shutdown();
    app.reset();
    probe.Close();
  }
  platform::render::FrameImage DrawFrame() {
    for (int i = 0; i < 3; ++i) app->RunFrame();
    return probe.Draw();
  }
  static uint32_t Rgb(const platform::render::FrameImage& image, int x, int y) { return image.At(x, y) & 0xffffff; }

  ClientWindowProbe probe;
};

}  // namespace sdltest
