// One frame of a HUD-sized screen's text: 40 rich-text labels of about 2,000 glyphs in all,
// with colours, links, sizes and sprites. A frame lays out what is dirty, builds the draw
// list and runs a link hit test; measured once with every label dirty and once with none. Also
// reports the draw calls the window's renderer makes of the list.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/content/ContentSystem.h"
#include "platform/render/UiBatches.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextHitTest.h"
#include "platform/ui/text/TextLayoutCache.h"

namespace {

using namespace platform;

std::string LabelText(int i) {
  // About 50 glyphs each: a player link with a sprite, a coloured role, a smaller time.
  return "<link=\"" + std::to_string(i % 15) + "\"><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" +
         std::to_string(i % 15 + 1) + "\"><indent=1.2em><color=white>Player " + std::to_string(i) +
         "</color></link> voted <color=#FFBE00><b>Sheriff</b></color> guilty <size=60%>(12s left)</size> "
         "<link=\"r3\"><u>details</u></link>";
}

struct Screen {
  std::vector<TextLayoutCache> labels;
  DrawList list;

  Screen() {
    static const bool fonts = FontLibrary::Global().RegisterBundledFonts(content::DefaultContentRoot()) == 2;
    (void)fonts;
    InlineSpriteAsset sheet{"PlayerNumbers", {}, nullptr, {}};
    for (int i = 1; i <= 15; ++i) sheet.sprites.push_back("PlayerNumbers_" + std::to_string(i));
    InlineSpriteAssets::AddGlobal(sheet);
    labels.resize(40);
    for (int i = 0; i < 40; ++i) {
      TextLayoutCache& l = labels[static_cast<size_t>(i)];
      l.SetFontSize(18);
      l.SetRect({0, static_cast<float>(i * 30), 260, 30});
      l.SetText(LabelText(i));
    }
  }

  int Frame() {
    list.Clear(1600, 1200);
    for (TextLayoutCache& l : labels) {
      l.Update();
      l.UpdateMeshes();
      l.AppendQuads(list, {}, {0, 0, 1600, 1200}, 0);
    }
    const TextInfo& hit = labels[7].textInfo();
    return TextHitTest::FindIntersectingLink(hit, {40, hit.lineInfo.empty() ? 0 : hit.lineInfo[0].baseline + 4});
  }

  size_t Glyphs() const {
    size_t n = 0;
    for (const TextLayoutCache& l : labels) n += l.textInfo().glyphs.size();
    return n;
  }
};

void Report(benchmark::State& state, const Screen& screen, uint64_t allocations) {
  state.counters["quads"] = static_cast<double>(screen.list.size());
  // The window's renderer issues one draw call per batch.
  state.counters["drawCalls"] = static_cast<double>(render::BuildUiBatches(screen.list).size());
  state.counters["glyphs"] = static_cast<double>(screen.Glyphs());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_TextFrameEverythingDirty(benchmark::State& state) {
  Screen screen;
  screen.Frame();
  uint64_t allocations = 0;
  for (auto _ : state) {
    for (TextLayoutCache& l : screen.labels) l.MarkDirty();
    const uint64_t before = bench::Allocations();
    benchmark::DoNotOptimize(screen.Frame());
    allocations += bench::Allocations() - before;
  }
  Report(state, screen, allocations);
}
BENCHMARK(BM_TextFrameEverythingDirty)->Unit(benchmark::kMicrosecond);

void BM_TextFrameNothingDirty(benchmark::State& state) {
  Screen screen;
  screen.Frame();
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::Allocations();
    benchmark::DoNotOptimize(screen.Frame());
    allocations += bench::Allocations() - before;
  }
  Report(state, screen, allocations);
}
BENCHMARK(BM_TextFrameNothingDirty)->Unit(benchmark::kMicrosecond);

}  // namespace
