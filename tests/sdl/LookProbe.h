#pragma once
// Probe pixels of a look stage in a drawn frame: the figure standing for a part, in its sprite's
// colour, and the ground the stage's camera sees.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "client/ui/seams/LookStageSeam.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/FigureSize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

namespace sdltest {

struct StagePixel {
  int r = -1, g = -1, b = -1;
  std::string Text() const { return std::to_string(r) + "/" + std::to_string(g) + "/" + std::to_string(b); }
  bool Near(const StagePixel& o, int within = 12) const {
    return std::abs(r - o.r) < within && std::abs(g - o.g) < within && std::abs(b - o.b) < within;
  }
};

inline StagePixel StagePixelAt(const platform::render::FrameImage& image, platform::Vector3 screen) {
  const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
  if (!image.Contains(x, y)) return {};
  const uint32_t p = image.At(x, y);
  return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)};
}

// A lit figure's pixel against the flat colour it is made of: the colour as the pixel's light
// scales it, when that light is between deep shade and a little over full; else the flat one.
inline StagePixel UnderTheLightOf(const StagePixel& drawn, platform::Color flat) {
  const float fr = flat.r * 255, fg = flat.g * 255, fb = flat.b * 255;
  const float k = (drawn.r * fr + drawn.g * fg + drawn.b * fb) / std::max(fr * fr + fg * fg + fb * fb, 1.0f);
  const float scale = k > 0.25f && k < 1.4f ? k : 1.0f;
  return {static_cast<int>(fr * scale), static_cast<int>(fg * scale), static_cast<int>(fb * scale)};
}

// The middle of the part's figure where the stage's camera draws it, and the colour of its
// sprite, or for a figure of meshes its coat under the light it is drawn in (none: no figure).
struct FigureProbe {
  StagePixel drawn, sprite;
  bool found = false;
};
inline FigureProbe ProbeFigure(const platform::render::FrameImage& image, const LookStage& stage, LookStagePart part) {
  FigureProbe probe;
  const platform::GameObject* figure = stage.Model(part);
  const platform::Camera* camera = stage.camera();
  if (const FigureRig* rig = figure ? figure->GetComponent<FigureRig>() : nullptr; camera && rig) {
    probe.drawn = StagePixelAt(image, camera->WorldToScreenPoint(figure->transform()->position() + platform::Vector3{0, 3.3f, 0}));
    probe.sprite = UnderTheLightOf(probe.drawn, rig->look().coat);
    probe.found = true;
    return probe;
  }
  const auto* sprite = figure ? figure->GetComponentInChildren<platform::render::SpriteRenderer>(true) : nullptr;
  if (!camera || !sprite) return probe;
  const platform::Color c = sprite->color();
  probe.sprite = {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
  probe.drawn = StagePixelAt(image, camera->WorldToScreenPoint(figure->transform()->position() + platform::Vector3{0, FigureSize::kHeight / 2, 0}));
  probe.found = true;
  return probe;
}

// The pixel a quarter up the middle of the stage camera's part of the screen, below the set.
inline StagePixel StageGround(const platform::render::FrameImage& image, const LookStage& stage) {
  const platform::Camera* camera = stage.camera();
  if (!camera) return {};
  const auto rect = camera->pixelRect();
  return StagePixelAt(image, {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.25f, 0});
}

}  // namespace sdltest
