// The lobby's town at its fullest, as the client builds it: the client itself in the lobby of
// a full game (bench/LobbyClient.h: fourteen bots beside the player, the local servers in this
// process), headless, so the town is whatever the client's installs make of it (ground, walls,
// houses, figures, pets, props, nametags) and grows as the town's art grows. The frame is the
// client's engine step plus the world's draw lists, handed to the null renderer:
//
//   BM_TownLobbyFrame   one such frame
//
// Counters: items (what the cameras' lists hold), drawCalls (the null renderer's count, one an
// item), batches (the draw calls the GL renderer makes of the same lists, BuildWorldBatches),
// lists (camera passes) and allocs a frame. The run fails when the client did not reach a
// lobby of fifteen figures.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/LobbyClient.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"

namespace {

void BM_TownLobbyFrame(benchmark::State& state) {
  static bench::LobbyClient* lobby = [] {
    auto* client = new bench::LobbyClient();
    std::string error;
    if (!client->Start(error)) {
      delete client;
      client = nullptr;
    }
    return client;
  }();
  if (!lobby) {
    state.SkipWithError("the client did not reach a lobby of fifteen figures");
    return;
  }
  platform::render::NullRenderer renderer;
  std::vector<platform::render::WorldDrawList> lists;
  platform::render::WorldBatchList batches;
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    lobby->ServerTurn();
    state.ResumeTiming();
    const uint64_t before = bench::Allocations();
    lobby->Frame();
    platform::render::WorldFrame::BuildDrawLists(lists);
    renderer.BeginFrame(1280, 720, platform::Color::Black());
    for (const auto& list : lists) renderer.DrawWorld(list);
    renderer.EndFrame();
    allocations += bench::Allocations() - before;
  }
  size_t runs = 0;
  for (const auto& list : lists) {
    platform::render::BuildWorldBatches(list, batches, true, true);  // merged and regrouped, as GlRenderer batches
    runs += batches.runs.size();
  }
  const platform::render::FrameStats& stats = renderer.LastFrameStats();
  state.counters["items"] = stats.worldItems;
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["batches"] = static_cast<double>(runs);
  state.counters["lists"] = stats.worldLists;
  state.counters["allocs"] = state.iterations() ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_TownLobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
