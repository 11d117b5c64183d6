// The client's main thread in the lobby of a full game, drawn through the GL renderer: the
// client itself with fourteen bots beside the player (bench/LobbyClient.h), in a hidden 1280 x
// 720 window whose back buffer is never shown (SDL's offscreen driver without a display). Under
// xvfb this is Mesa's software GL, the slowest driver the client meets and the one CI has. The
// GPU's own drawing is waited for (glFinish) outside the timed part and reported beside it.
//
//   BM_GlLobbyFrame        one whole frame of the main thread before the swap: the engine's step,
//                          the world's and the UI's draw lists, and their submission to GL
//   BM_GlLobbySubmit       the submission alone (BeginFrame to EndFrame: buffer uploads, state
//                          changes, draw calls) of the lists of one frame, drawn again unchanged
//   BM_GlLobbySubmitMoving the same with the lists of a frame that moved (the client stepped
//                          between, outside the timed part)
//
// Counters: drawCalls, quads, worldItems and uploads of the last frame; allocs a frame (the
// main thread's heap allocations inside the timed part; the whole frame splits them into the
// engine's step, allocsStep, and the draw lists, allocsLists); finishUs, the microseconds the driver
// took afterwards to draw what was submitted; worldUs and uiUs, the wall time of the world's
// and the UI's submission. The run fails when no window with GL can be had
// or the client did not reach a lobby of fifteen figures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GlBenchWindow.h"
#include "bench/LobbyClient.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiFrame.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window, its renderer and the client in its lobby, made once for the whole run and closed
// in order (the client reads the screen through the window's input).
class GlLobby {
 public:
  static GlLobby& Get() {
    static GlLobby lobby;
    return lobby;
  }
  ~GlLobby() {
    client.reset();
    gl.reset();
  }

  // The lists of the current frame.
  void Build() {
    platform::render::WorldFrame::BuildDrawLists(worldLists);
    platform::UiFrame::BuildDrawList(ui);
  }
  // The frame as the client's window submits it; the world's and the UI's shares timed apart.
  void Submit() {
    platform::sdl::GlRenderer* renderer = gl->renderer.get();
    if (!renderer->BeginFrame(gl->window.widthPixels(), gl->window.heightPixels(), {0.08f, 0.07f, 0.10f, 1})) return;
    const auto start = Clock::now();
    for (const platform::render::WorldDrawList& list : worldLists) renderer->DrawWorld(list);
    const auto world = Clock::now();
    renderer->DrawUi(ui);
    const auto end = Clock::now();
    renderer->EndFrame();
    worldSeconds += std::chrono::duration<double>(world - start).count();
    uiSeconds += std::chrono::duration<double>(end - world).count();
  }

  std::string error;
  std::unique_ptr<bench::GlBenchWindow> gl;
  std::unique_ptr<bench::LobbyClient> client;
  std::vector<platform::render::WorldDrawList> worldLists;
  platform::DrawList ui;
  double worldSeconds = 0, uiSeconds = 0;

 private:
  GlLobby() {
    gl = std::make_unique<bench::GlBenchWindow>(1280, 720, error);
    if (!error.empty()) return;
    client = std::make_unique<bench::LobbyClient>();
    if (!client->Start(error)) return;
    // A few frames drawn, so every texture and mesh is in the renderer's caches.
    for (int i = 0; i < 30; ++i) {
      client->Frame();
      client->ServerTurn();
      Build();
      Submit();
    }
    gl->renderer->Finish();
  }
};

// Starts the lobby, or fails the benchmark with why it could not.
GlLobby* Lobby(benchmark::State& state) {
  GlLobby& lobby = GlLobby::Get();
  if (!lobby.error.empty()) {
    state.SkipWithError(lobby.error.c_str());
    return nullptr;
  }
  return &lobby;
}

void Report(benchmark::State& state, GlLobby& lobby, uint64_t allocations, double finishSeconds, double worldSeconds,
            double uiSeconds) {
  const platform::render::FrameStats& stats = lobby.gl->renderer->LastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
  state.counters["worldItems"] = stats.worldItems;
  state.counters["uploads"] = stats.textureUploads + stats.meshUploads;
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
  state.counters["finishUs"] = frames > 0 ? finishSeconds * 1e6 / frames : 0;
  state.counters["worldUs"] = frames > 0 ? (lobby.worldSeconds - worldSeconds) * 1e6 / frames : 0;
  state.counters["uiUs"] = frames > 0 ? (lobby.uiSeconds - uiSeconds) * 1e6 / frames : 0;
}

// Outside the timed part: the driver draws what was submitted, the servers take their turn.
double FinishUntimed(benchmark::State& state, GlLobby& lobby, bool serverTurn) {
  state.PauseTiming();
  const auto start = Clock::now();
  lobby.gl->renderer->Finish();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (serverTurn) lobby.client->ServerTurn();
  state.ResumeTiming();
  return seconds;
}

void BM_GlLobbyFrame(benchmark::State& state) {
  GlLobby* lobby = Lobby(state);
  if (!lobby) return;
  uint64_t allocations = 0, stepAllocations = 0, listAllocations = 0;
  double finish = 0;
  const double worldBefore = lobby->worldSeconds, uiBefore = lobby->uiSeconds;
  for (auto _ : state) {
    const uint64_t before = bench::Allocations();
    lobby->client->Frame();
    const uint64_t stepped = bench::Allocations();
    lobby->Build();
    const uint64_t built = bench::Allocations();
    lobby->Submit();
    allocations += bench::Allocations() - before;
    stepAllocations += stepped - before, listAllocations += built - stepped;
    finish += FinishUntimed(state, *lobby, true);
  }
  Report(state, *lobby, allocations, finish, worldBefore, uiBefore);
  // Where the frame's allocations fall: the engine's step, the draw lists (the rest is the
  // submission's).
  const auto frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["allocsStep"] = static_cast<double>(stepAllocations) / frames;
  state.counters["allocsLists"] = static_cast<double>(listAllocations) / frames;
}
BENCHMARK(BM_GlLobbyFrame)->Unit(benchmark::kMillisecond);

void BM_GlLobbySubmit(benchmark::State& state) {
  GlLobby* lobby = Lobby(state);
  if (!lobby) return;
  lobby->client->Frame();
  lobby->Build();
  uint64_t allocations = 0;
  double finish = 0;
  const double worldBefore = lobby->worldSeconds, uiBefore = lobby->uiSeconds;
  for (auto _ : state) {
    const uint64_t before = bench::Allocations();
    lobby->Submit();
    allocations += bench::Allocations() - before;
    finish += FinishUntimed(state, *lobby, false);
  }
  Report(state, *lobby, allocations, finish, worldBefore, uiBefore);
}
BENCHMARK(BM_GlLobbySubmit)->Unit(benchmark::kMillisecond);

void BM_GlLobbySubmitMoving(benchmark::State& state) {
  GlLobby* lobby = Lobby(state);
  if (!lobby) return;
  uint64_t allocations = 0;
  double finish = 0;
  const double worldBefore = lobby->worldSeconds, uiBefore = lobby->uiSeconds;
  for (auto _ : state) {
    state.PauseTiming();
    lobby->client->Frame();
    lobby->client->ServerTurn();
    lobby->Build();
    state.ResumeTiming();
    const uint64_t before = bench::Allocations();
    lobby->Submit();
    allocations += bench::Allocations() - before;
    finish += FinishUntimed(state, *lobby, false);
  }
  Report(state, *lobby, allocations, finish, worldBefore, uiBefore);
}
BENCHMARK(BM_GlLobbySubmitMoving)->Unit(benchmark::kMillisecond);

}  // namespace
