#pragma once
// The client's art in its window during a scripted game, as the art's window tests read it: the
// window opened as the client program opens it, the quads of a sheet in the draw list and the
// pixels under them, and the popups of the day drawn for the screenshots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/ui/LayoutAudit.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/DrawList.h"
#include "tests/e2e/DayPopups.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/Screenshot.h"

namespace sdltest {

using platform::DrawQuad;
using platform::render::FrameImage;

struct Probe {
  int x, y;
  uint8_t r, g, b;
  bool White() const { return r > 240 && g > 240 && b > 240; }
  bool Magenta() const { return r > 200 && g < 60 && b > 200; }
};

// The popups of the day, with the file each one's screenshot goes to and the canvas it opens.
struct PopupShot {
  const char* popup;
  const char* file;
  const char* canvas;
};
inline constexpr PopupShot kPopupShots[] = {
    {"popup-player", "10-popup-player", "PlayerPopupElementsCanvas"},
    {"popup-role-card", "11-popup-role-card", "RoleCardPopupElementsCanvas"},
    {"popup-will", "12-popup-will", "LastWillElementsCanvas"},
};

class GameArtWindowTest : public InProcessWindowFixture {
 protected:
  // The window the client's screen is measured from, as the client program opens it.
  bool OpenWindow(int width = 1280, int height = 720) { return probe.Open(width, height); }

  // Draws the current frame as the window shows it and reads it back; without `world`, the UI
  // alone over the cleared window.
  FrameImage DrawFrame(bool world = true) { return probe.Draw(world); }

  static void Keep(const FrameImage& image, const char* name) { KeepScreenshot(image, name); }

  // The quads that sample the sheet `file`, within `region` of its uv when one is given, whole
  // and on the screen, the last drawn first (what is on top).
  std::vector<const DrawQuad*> QuadsOf(const std::string& file, const platform::UiRect* region = nullptr) const {
    std::vector<const DrawQuad*> found;
    for (const DrawQuad& q : probe.list.quads()) {
      if (!q.texture || q.texture->path() != file) continue;
      const float u = (q.vertices[0].u + q.vertices[2].u) / 2, v = (q.vertices[0].v + q.vertices[2].v) / 2;
      if (region && !(u >= region->xMin() && u <= region->xMax() && v >= region->yMin() && v <= region->yMax())) continue;
      if (q.vertices[2].x - q.vertices[0].x < 6 || q.vertices[2].y - q.vertices[0].y < 6) continue;
      found.push_back(&q);
    }
    std::reverse(found.begin(), found.end());
    return found;
  }

  // The pixel a fraction across the part of a quad that is on the screen; none when too little
  // of it is.
  static std::optional<Probe> At(const FrameImage& image, const DrawQuad& q, float fx, float fy) {
    const float x0 = std::max(q.vertices[0].x, 0.0f), x1 = std::min(q.vertices[2].x, static_cast<float>(image.width));
    const float y0 = std::max(q.vertices[0].y, 0.0f), y1 = std::min(q.vertices[2].y, static_cast<float>(image.height));
    if (x1 - x0 < 4 || y1 - y0 < 4) return std::nullopt;
    const int x = static_cast<int>(x0 + (x1 - x0) * fx), y = static_cast<int>(y0 + (y1 - y0) * fy);
    const uint32_t p = image.At(x, y);
    return Probe{x, y, static_cast<uint8_t>(p & 0xff), static_cast<uint8_t>(p >> 8 & 0xff), static_cast<uint8_t>(p >> 16 & 0xff)};
  }

  // Some quad of `file` (within `region`) shows, at the fraction probed, a pixel that is neither
  // white nor magenta.
  void ExpectDrawn(const FrameImage& image, const std::string& file, const platform::UiRect* region, float fx, float fy,
                   const char* what) {
    const auto quads = QuadsOf(file, region);
    ASSERT_FALSE(quads.empty()) << "no " << what << " is drawn";
    bool seen = false;
    std::string probes;
    for (const DrawQuad* q : quads) {
      const std::optional<Probe> probe = At(image, *q, fx, fy);
      if (!probe) continue;
      const Probe& p = *probe;
      probes += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")=" + std::to_string(p.r) + "/" +
                std::to_string(p.g) + "/" + std::to_string(p.b);
      EXPECT_FALSE(p.Magenta()) << what << " at " << p.x << "," << p.y;
      if (!p.White() && !p.Magenta()) seen = true;
    }
    EXPECT_TRUE(seen) << what << " probes:" << probes;
  }

  // Whether a panel of the canvas `canvas` shows now; the panels shown, for a failure's message.
  static bool Shows(const char* canvas, std::string* shown = nullptr) {
    std::vector<LayoutPanel> panels;
    AuditLayout({}, &panels);
    if (shown)
      for (const LayoutPanel& p : panels) *shown += " " + p.name;
    return std::ranges::any_of(panels, [canvas](const LayoutPanel& p) { return p.name.find(canvas) != std::string::npos; });
  }

  // The popups of the day, each drawn for the screenshots and checked to be the one open.
  void OpenThePopupsOfTheDay() {
    e2e::OpenThePopupsOfTheDay(*app, [this](const std::string& popup) {
      const auto shot = std::ranges::find(kPopupShots, popup, &PopupShot::popup);
      if (shot == std::end(kPopupShots)) return;
      Keep(DrawFrame(), shot->file);
      std::string shown;
      EXPECT_TRUE(Shows(shot->canvas, &shown)) << popup << " does not open; shown:" << shown;
      if (popup == "popup-role-card") {
        EXPECT_FALSE(Shows("PlayerPopupElementsCanvas")) << "the player's popup stays open under the role card";
      }
    });
  }

  platform::render::SpriteAtlas* Atlas() const {
    return dynamic_cast<platform::render::SpriteAtlas*>(platform::CurrentSpriteSource());
  }
};

}  // namespace sdltest
