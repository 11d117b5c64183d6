// One UI frame pass of a HUD-sized canvas: 300 images in panels of ten, some under clips and
// canvas groups. "nothing dirty" is the steady state of a HUD at rest (cached meshes, mapped to
// the screen again); "everything dirty" resizes the root panel, so every rect and mesh is
// computed anew. Both report allocations per frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/UiElements.h"

namespace {

using namespace platform;

// The pointers are plain borrows that Hud never frees. Run declares it after the engine in the
// same block, so it goes out of scope first.
struct Hud {
  RectTransform* root = nullptr;
  std::vector<Image*> images;
};

Hud BuildHud() {
  Hud hud;
  GameObject& canvasObject = GameObject::Create("HudCanvas");
  canvasObject.AddComponent<Canvas>();
  auto* scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1600, 1200});
  hud.root = GameObject::Create("Root", *canvasObject.transform()).AddComponent<RectTransform>();
  hud.root->SetAnchorPreset(AnchorPresets::StretchAll);
  hud.root->SetSizeDelta({0, 0});
  for (int p = 0; p < 30; ++p) {
    GameObject& panel = GameObject::Create("Panel" + std::to_string(p), *hud.root);
    auto* rt = panel.AddComponent<RectTransform>();
    // Anchors alone place the panels in a grid of six columns and five rows. Panel 8 gets column 2
    // and row 1, so it spans 2/6 to 3/6 across and 1/5 to 2/5 vertically.
    rt->SetAnchorMin({static_cast<float>(p % 6) / 6.0f, static_cast<float>(p / 6) / 5.0f});
    rt->SetAnchorMax({static_cast<float>(p % 6 + 1) / 6.0f, static_cast<float>(p / 6 + 1) / 5.0f});
    rt->SetSizeDelta({-8, -8});
    // Ten panels get a clip and eight get a canvas group. Panels 0, 12 and 24 get both, and
    // fifteen get neither.
    if (p % 3 == 0) panel.AddComponent<RectClip>();
    if (p % 4 == 0) panel.AddComponent<CanvasGroup>()->SetAlpha(0.8f);
    for (int i = 0; i < 10; ++i) {
      GameObject& item = GameObject::Create("Item", *panel.transform());
      auto* irt = item.AddComponent<RectTransform>();
      // Each item takes a tenth of its panel's height at full width: item 3 spans 0.3 to 0.4.
      irt->SetAnchorMin({0, static_cast<float>(i) / 10.0f});
      irt->SetAnchorMax({1, static_cast<float>(i + 1) / 10.0f});
      irt->SetSizeDelta({-4, -2});
      hud.images.push_back(item.AddComponent<Image>());
    }
  }
  return hud;
}

void Run(benchmark::State& state, bool everythingDirty) {
  ManualClock clock;
  SetCurrentClock(&clock);
  input::ScriptedInputSource screen;
  screen.SetScreen(2400, 1080);
  input::CurrentInputScope inputScope(screen);
  {
    Engine engine(Engine::Manual(clock));
    Hud hud = BuildHud();
    DrawList list;
    // Two passes run before the allocation count is read, so what the first build of the canvas
    // allocates stays out of the per-frame figure.
    UiFrame::BuildDrawList(list);
    UiFrame::BuildDrawList(list);
    const uint64_t allocationsBefore = bench::Allocations();
    float inset = 0;
    for (auto _ : state) {
      if (everythingDirty) {
        // The inset alternates between 2 and 0, so each pass gives the root a size different from
        // the last one; a constant value would change nothing after the first pass.
        inset = inset == 0 ? 2.0f : 0.0f;
        hud.root->SetSizeDelta({-inset, -inset});
      }
      UiFrame::BuildDrawList(list);
      benchmark::DoNotOptimize(list.quads().data());
    }
    const uint64_t allocations = bench::Allocations() - allocationsBefore;
    // This guards against timing an empty or mostly missing HUD. The limit sits below the 300
    // images built, so up to fifty may be absent from the list.
    if (list.size() < 250) {
      state.SkipWithError("the HUD drew fewer quads than it has images");
      return;
    }
    // The total covers the whole loop, including the root's resize in the dirty run: 6000
    // allocations over 2000 iterations give 3.
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(list.size());
  }
  SetCurrentClock(nullptr);
}

void BM_UiFrameNothingDirty(benchmark::State& state) { Run(state, false); }
void BM_UiFrameEverythingDirty(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_UiFrameNothingDirty);
BENCHMARK(BM_UiFrameEverythingDirty);

}  // namespace
