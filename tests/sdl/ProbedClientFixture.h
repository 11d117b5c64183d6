#pragma once
// The client and the test servers in this process, drawn into a hidden window whose pixels the
// test reads back. Closes the client before the window (it reads the screen through it).

#include "tests/e2e/InProcessFixture.h"
#include "tests/sdl/ClientWindowProbe.h"

namespace sdltest {

class ProbedClientFixture : public e2e::InProcessFixture {
 protected:
  ~ProbedClientFixture() override {
    if (app) app->Shutdown();
    app.reset();
    probe.Close();
  }

  // A few client frames, then the UI drawn and read back.
  platform::render::FrameImage DrawFrame() {
    for (int i = 0; i < 3; ++i) app->RunFrame();
    return probe.Draw();
  }

  ClientWindowProbe probe;
};

}  // namespace sdltest
