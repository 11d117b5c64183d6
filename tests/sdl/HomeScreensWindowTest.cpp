// The login and home screens in the client's own window (clientapp::ClientWindow, as the
// program opens it), with the client and the test servers in this process: the player presses
// the sign-in button on the login screen and reaches the home screen. Probe pixels are read
// where the draw list puts each screen's buttons: they show the buttons' blue, not the window's
// empty background, white (a sprite without pixels) or magenta (a missing picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "apps/client/ClientWindow.h"
#include "client/home/LoginSceneController.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/ApplicationController.h"
#include "client/ui/UiPalette.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;

struct Pixel {
  int r, g, b;
};

class HomeScreensWindowTest : public e2e::InProcessFixture {
 protected:
  ~HomeScreensWindowTest() override {
    // The client first (it reads the screen through the window's input), then the window.
    if (app) app->Shutdown();
    app.reset();
    window.reset();
  }

  bool OpenWindow() {
    window = std::make_unique<clientapp::ClientWindow>();
    std::string error;
    if (window->Open(error)) return true;
    window.reset();
    return false;
  }

  // The centres of the solid or framed quads tinted `color`, the largest first.
  std::vector<Pixel> ProbesOf(const FrameImage& image, platform::Color color) const {
    const uint32_t packed = platform::PackColor(color);
    std::vector<std::pair<float, Pixel>> found;
    for (const platform::DrawQuad& q : window->drawList().quads()) {
      if (q.vertices[0].rgba != packed) continue;
      const float w = q.vertices[2].x - q.vertices[0].x, h = q.vertices[2].y - q.vertices[0].y;
      if (w < 20 || h < 20) continue;
      const int x = static_cast<int>(q.vertices[0].x + w / 2), y = static_cast<int>(q.vertices[0].y + h / 2);
      if (!image.Contains(x, y)) continue;
      const uint32_t p = image.At(x, y);
      found.push_back({w * h, Pixel{static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Pixel> probes;
    for (const auto& entry : found) probes.push_back(entry.second);
    return probes;
  }

  // Some button of the screen shows blue at its centre.
  void ExpectButtonsDrawn(const FrameImage& image, const char* screen) {
    ASSERT_FALSE(image.rgba.empty()) << screen;
    const std::vector<Pixel> probes = ProbesOf(image, UiPalette::Button);
    std::map<uint32_t, int> colours;
    for (const platform::DrawQuad& q : window->drawList().quads()) ++colours[q.vertices[0].rgba];
    std::string all;
    for (const auto& [c, n] : colours) all += " " + std::to_string(c) + "x" + std::to_string(n);
    ASSERT_FALSE(probes.empty()) << "no button is drawn on the " << screen << "; colours:" << all << " button " << platform::PackColor(UiPalette::Button);
    bool blue = false;
    std::string seen;
    for (const Pixel& p : probes) {
      seen += " " + std::to_string(p.r) + "/" + std::to_string(p.g) + "/" + std::to_string(p.b);
      EXPECT_FALSE(p.r > 200 && p.g < 60 && p.b > 200) << "a missing picture on the " << screen;
      blue = blue || (p.b > p.r + 30 && p.b > p.g + 20 && p.r < 200);
    }
    EXPECT_TRUE(blue) << screen << " probes:" << seen;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      app->RunFrame();
      gameServer->Poll();
    }
  }

  std::unique_ptr<clientapp::ClientWindow> window;
};

TEST_F(HomeScreensWindowTest, TheLoginAndHomeScreensDrawTheirButtonsAndThePlayerSignsInByTheButton) {
  if (!OpenWindow()) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  window->AttachTo(app->engine());
  app->SetPresenter([this] { window->Present(); });

  // A person at the window signs in with the button, not the run.
  LoginSceneController* login = nullptr;
  ASSERT_TRUE(Pump([&] {
    login = platform::Object::FindObjectOfType<LoginSceneController>(false);
    if (login) login->signInByItself = false;
    const ApplicationController* context = ApplicationController::ApplicationContext.Get();
    return login != nullptr && login->buttonsEnabled() && context && context->IsLoadingComplete();
  })) << Dump();
  // The loading panel's fade goes on the real clock.
  const auto loaded = e2e::Clock::now() + std::chrono::milliseconds(1500);
  Pump([&] { return e2e::Clock::now() >= loaded; });
  const FrameImage loginFrame = window->ReadFrame();
  sdltest::KeepScreenshot(loginFrame, "00-login");
  ExpectButtonsDrawn(loginFrame, "login screen");
  EXPECT_FALSE(HasLine("login: ")) << "nothing signs in before the button is pressed";

  login->HandleClickSteamLogin();
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  ASSERT_TRUE(Pump([] {
    const auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
    return home && home->started();
  })) << Dump();
  // The scene change's fade goes on the real clock.
  const auto settled = e2e::Clock::now() + std::chrono::milliseconds(1500);
  Pump([&] { return e2e::Clock::now() >= settled; });
  const FrameImage homeFrame = window->ReadFrame();
  sdltest::KeepScreenshot(homeFrame, "00-home");
  ExpectButtonsDrawn(homeFrame, "home screen");
}

}  // namespace
