// One UI frame of a HUD-sized screen: an 1600x1200 overlay canvas of 40 panels, each a
// background, five icons, a button and a rich-text label (320 elements; the labels hold
// about 2,000 glyphs with colours, links, sizes and sprites). A frame runs the UI pass (layout
// of what is dirty, the draw list) and a link hit test on one label. Measured with every
// element dirty (each label's text changes, each image is re-meshed) and with nothing dirty.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/TextLabel.h"
#include "platform/render/UiBatches.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/text/FontLibrary.h"

namespace {

using namespace platform;

std::string LabelText(int i, int variant) {
  // About 50 glyphs each: a player link with a sprite, a coloured role, a smaller time.
  return "<link=\"" + std::to_string(i % 15) + "\"><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" +
         std::to_string(i % 15 + 1) + "\"><indent=1.2em><color=white>Player " + std::to_string(i) +
         "</color></link> voted <color=#FFBE00><b>Sheriff</b></color> guilty <size=60%>(" +
         std::to_string(10 + variant) + "s left)</size> <link=\"r3\"><u>details</u></link>";
}

RectTransform* Place(GameObject& go, Vector2 position, Vector2 size) {
  RectTransform* rt = go.AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

struct Hud {
  ManualClock clock;
  input::ScriptedInputSource input;
  std::unique_ptr<Engine> engine;
  std::vector<TextLabel*> labels;
  std::vector<Image*> images;
  DrawList list;
  int variant = 0;
  bool fontsFound = false;

  Hud() {
    SetCurrentClock(&clock);
    input.SetScreen(1600, 1200);
    input::SetCurrentInput(&input);
    engine = std::make_unique<Engine>(Engine::Manual(clock));
    fontsFound = FontLibrary::Global().RegisterBundledFonts(content::DefaultContentRoot()) == 2;
    InlineSpriteAsset sheet{"PlayerNumbers", {}, nullptr, {}};
    for (int i = 1; i <= 15; ++i) sheet.sprites.push_back("PlayerNumbers_" + std::to_string(i));
    InlineSpriteAssets::AddGlobal(sheet);

    GameObject& root = GameObject::Create("HUD");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    for (int p = 0; p < 40; ++p) {
      const Vector2 at{200.0f + static_cast<float>(p % 4) * 400, 30.0f + static_cast<float>(p / 4) * 115};
      GameObject& panel = GameObject::Create("Panel", *root.transform());
      Place(panel, at, {390, 110});
      images.push_back(panel.AddComponent<Image>());
      for (int k = 0; k < 5; ++k) {
        GameObject& icon = GameObject::Create("Icon", *panel.transform());
        Place(icon, {20.0f + static_cast<float>(k) * 30, 90}, {24, 24});
        images.push_back(icon.AddComponent<Image>());
      }
      GameObject& button = GameObject::Create("Button", *panel.transform());
      Place(button, {340, 90}, {80, 30});
      Image* face = button.AddComponent<Image>();
      images.push_back(face);
      button.AddComponent<Button>()->SetTargetGraphic(face);
      GameObject& text = GameObject::Create("Text", *panel.transform());
      Place(text, {195, 40}, {370, 70});
      TextLabel* label = text.AddComponent<TextLabel>();
      label->SetFontSize(18);
      label->SetText(LabelText(p, 0));
      labels.push_back(label);
    }
    engine->Step();
    Frame();
  }
  ~Hud() {
    labels.clear();
    engine.reset();
    input::SetCurrentInput(nullptr);
    SetCurrentClock(nullptr);
  }

  int Frame() {
    UiFrame::BuildDrawList(list);
    const TextInfo& info = labels[7]->textInfo();
    const CharacterInfo& c = info.characterInfo[3];
    Vector2 screen;
    labels[7]->LocalPointToScreen({(c.origin + c.xAdvance) / 2, c.baseLine + 3}, nullptr, screen);
    return labels[7]->FindIntersectingLink(screen);
  }

  void MakeEverythingDirty() {
    ++variant;
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(LabelText(static_cast<int>(i), variant % 2));
    for (Image* image : images) image->SetVerticesDirty();
  }

  size_t Glyphs() {
    size_t n = 0;
    for (TextLabel* l : labels) n += l->textInfo().glyphs.size();
    return n;
  }
};

// Without the shipped fonts every label lays out empty and the frame measures nothing; the
// run stops instead of printing figures for a screen without text.
bool Refuses(benchmark::State& state, Hud& hud) {
  if (!hud.fontsFound) {
    state.SkipWithError(("the shipped fonts are missing from " + platform::content::DefaultContentRoot()).c_str());
    return true;
  }
  if (hud.Glyphs() < 1000) {
    state.SkipWithError(("the labels laid out " + std::to_string(hud.Glyphs()) + " glyphs, not the HUD's 1,900").c_str());
    return true;
  }
  return false;
}

void Report(benchmark::State& state, Hud& hud, uint64_t allocations) {
  state.counters["elements"] = static_cast<double>(hud.images.size() + hud.labels.size());
  state.counters["quads"] = static_cast<double>(hud.list.size());
  // The window's renderer issues one draw call per batch.
  state.counters["drawCalls"] = static_cast<double>(render::BuildUiBatches(hud.list).size());
  state.counters["glyphs"] = static_cast<double>(hud.Glyphs());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_HudFrameEverythingDirty(benchmark::State& state) {
  Hud hud;
  if (Refuses(state, hud)) return;
  uint64_t allocations = 0;
  for (auto _ : state) {
    hud.MakeEverythingDirty();
    const uint64_t before = bench::Allocations();
    benchmark::DoNotOptimize(hud.Frame());
    allocations += bench::Allocations() - before;
  }
  Report(state, hud, allocations);
}
BENCHMARK(BM_HudFrameEverythingDirty)->Unit(benchmark::kMicrosecond);

void BM_HudFrameNothingDirty(benchmark::State& state) {
  Hud hud;
  if (Refuses(state, hud)) return;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::Allocations();
    benchmark::DoNotOptimize(hud.Frame());
    allocations += bench::Allocations() - before;
  }
  Report(state, hud, allocations);
}
BENCHMARK(BM_HudFrameNothingDirty)->Unit(benchmark::kMicrosecond);

}  // namespace
