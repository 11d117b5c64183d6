#pragma once
// The login and home screens in the client's own window (clientapp::ClientWindow, as the program
// opens it), with the client and the test servers in this process: the window, the client's
// frames, and probes of the buttons' and the figures' pixels where the draw list puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientWindow.h"
#include "client/ui/UiPalette.h"
#include "client/world/cast/FigureSize.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/sdl/LookProbe.h"

namespace sdltest {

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

  static Pixel PixelAt(const FrameImage& image, platform::Vector3 screen) {
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    if (!image.Contains(x, y)) return {-1, -1, -1};
    const uint32_t p = image.At(x, y);
    return Pixel{static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)};
  }
  // The middle of a standing figure's body, where `camera` draws it.
  static platform::Vector3 BodyOnScreen(const platform::Camera& camera, const platform::GameObject& figure) {
    return camera.WorldToScreenPoint(figure.transform()->position() + platform::Vector3{0, FigureSize::kHeight / 2, 0});
  }
  // The pixel shows the colour of the figure's sprite (a skin's, a roof's), not what stands
  // around it.
  static void ExpectSpriteColour(const FrameImage& image, platform::Vector3 at, const platform::GameObject& figure,
                                 const char* where) {
    if (const auto* rig = figure.GetComponent<FigureRig>()) {
      // A figure of meshes: its coat, lit, across its chest.
      const Pixel got = PixelAt(image, at);
      const StagePixel drawn{got.r, got.g, got.b};
      EXPECT_TRUE(drawn.Near(UnderTheLightOf(drawn, rig->look().coat), 16)) << where << ": " << drawn.Text();
      return;
    }
    const auto* sprite = figure.GetComponentInChildren<platform::render::SpriteRenderer>(true);
    ASSERT_NE(sprite, nullptr) << where;
    const platform::Color c = sprite->color();
    const Pixel want{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
    const Pixel got = PixelAt(image, at);
    EXPECT_TRUE(std::abs(got.r - want.r) < 12 && std::abs(got.g - want.g) < 12 && std::abs(got.b - want.b) < 12)
        << where << ": " << got.r << "/" << got.g << "/" << got.b << " at " << at.x << "," << at.y << ", sprite colour "
        << want.r << "/" << want.g << "/" << want.b;
  }

  // Some visible part of the UI is drawn over the screen point.
  bool CoveredByUi(platform::Vector3 at) const {
    for (const platform::DrawQuad& q : window->drawList().quads()) {
      if ((q.vertices[0].rgba >> 24) == 0) continue;
      if (at.x >= q.vertices[0].x && at.x <= q.vertices[2].x && at.y >= q.vertices[0].y && at.y <= q.vertices[2].y) return true;
    }
    return false;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      app->RunFrame();
      gameServer->Poll();
    }
  }

  std::unique_ptr<clientapp::ClientWindow> window;
};

}  // namespace sdltest
