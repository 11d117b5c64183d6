#include "client/hud/GameBackdrop.h"

#include <string>

#include "client/ui/LayoutAudit.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

// Below every canvas of the game scene (they keep the default order 0 or sort above it).
constexpr int32_t kBackdropOrder = -1000;
// Enough bands that the steps between them read as a soft fall of light, not as stripes.
constexpr int kBands = 24;

platform::Color Mix(platform::Color a, platform::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

void GameBackdrop::Refresh() {
  if (platform::GameObject* g = bands.Get()) {
    const bool worldDraws = !platform::render::Renderer::AllEnabled().empty();
    if (g->activeSelf() == worldDraws) g->SetActive(!worldDraws);
  }
}

GameBackdrop& BuildGameBackdrop() {
  platform::GameObject& root = platform::GameObject::Create("GameBackdropCanvas");
  TemplateParts::ReferenceCanvas(root, kBackdropOrder);
  // It covers the whole screen on purpose: no panel stands in its way.
  root.AddComponent<LayoutOverlay>();

  platform::GameObject& bands = platform::GameObject::Create("Backdrop", *root.transform());
  auto* rect = bands.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  for (int i = 0; i < kBands; ++i) {
    platform::GameObject& band = platform::GameObject::Create("Band" + std::to_string(i), *bands.transform());
    auto* r = band.AddComponent<platform::RectTransform>();
    // Band 0 at the top: the sky's end of the dusk.
    const float top = 1 - static_cast<float>(i) / kBands, bottom = 1 - static_cast<float>(i + 1) / kBands;
    r->SetAnchorMin({0, bottom});
    r->SetAnchorMax({1, top});
    r->SetSizeDelta({0, 0});
    auto* image = band.AddComponent<platform::Image>();
    image->SetColor(Mix(UiPalette::BackdropTop, UiPalette::BackdropBottom, (static_cast<float>(i) + 0.5f) / kBands));
    image->SetRaycastTarget(false);
  }
  auto* backdrop = root.AddComponent<GameBackdrop>();
  backdrop->bands = &bands;
  backdrop->Refresh();
  return *backdrop;
}
