// The client's frames through a whole scripted 15-player game, with the local servers in this
// process: the lobby, the names, the role reveal, the days with their votes and a trial, the
// nights, the results and the way home. Every frame's client work is timed; frames are paced at
// 60 a second, as a window's swap paces them, and the servers take their turns outside the
// timed part.
//
//   BM_WholeGameFrames/0   headless: the engine's step, as the slow-frame watch times it
//   BM_WholeGameFrames/1   in a hidden 1280 x 800 window through the GL renderer (Mesa's software
//                          GL under xvfb): the step, the world's and the UI's draw lists and their
//                          submission; the driver's own drawing (glFinish) outside the timed part
//
// Counters: the frames played, the longest frame, how many took longer than a 60 Hz frame
// (16.6 ms), and how many longer than the watch's 50 ms. Each frame over 16.6 ms is written to
// the standard error with the phase it came in and the work the watch names for it, so a
// reader can tell what to take out of that frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/GlBenchWindow.h"
#include "bench/LobbyClient.h"
#include "client/game/Gamewise.h"
#include "platform/core/EnumNames.h"
#include "platform/core/FrameWork.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiFrame.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;

// The game's phase as a reader names it.
std::string PhaseNow() {
  if (!Gamewise::IsGameInfoAvailable()) return "none";
  return platform::EnumToString(Gamewise::GetCurrentGamePhase()) + "/" + platform::EnumToString(Gamewise::GetCurrentPlayPhase());
}

// What the watch names as a frame's longest work, as its warning would.
std::string CauseOfTheFrame() {
  const platform::FrameWork::Piece& work = platform::FrameWork::LongestWork();
  const platform::FrameWork::Piece& phase = platform::FrameWork::LongestPhase();
  auto said = [](const platform::FrameWork::Piece& piece) {
    std::string text(platform::FrameWorkDoing(piece.kind));
    if (piece.name[0]) text += " \"" + std::string(piece.name.data()) + "\"";
    return text + " " + std::to_string(piece.seconds * 1000).substr(0, 5) + " ms";
  };
  std::string cause = work.kind == platform::FrameWorkKind::None ? std::string("no named work") : said(work);
  if (phase.kind != platform::FrameWorkKind::None) cause += "; longest phase " + said(phase);
  return cause;
}

// The window the client draws into, with its renderer and input; `error` says why there is none.
struct GameWindow {
  explicit GameWindow(std::string& error) : gl(1280, 800, error) {}
  // The frame's lists, submitted as the client's window submits them.
  void Draw() {
    platform::render::WorldFrame::BuildDrawLists(worldLists);
    platform::UiFrame::BuildDrawList(ui);
    platform::sdl::GlRenderer& renderer = *gl.renderer;
    if (!renderer.BeginFrame(gl.window.widthPixels(), gl.window.heightPixels(), {0.08f, 0.07f, 0.10f, 1})) return;
    for (const platform::render::WorldDrawList& list : worldLists) renderer.DrawWorld(list);
    renderer.DrawUi(ui);
    renderer.EndFrame();
  }

  bench::GlBenchWindow gl;
  std::vector<platform::render::WorldDrawList> worldLists;
  platform::DrawList ui;
};

void BM_WholeGameFrames(benchmark::State& state) {
  const bool windowed = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    std::unique_ptr<GameWindow> window;
    if (windowed) {
      window = std::make_unique<GameWindow>(error);
      if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
      }
    }
    bench::LobbyClient client;
    testserver::ScriptedGameOptions options = bench::LobbyClient::EndlessLobby();
    options.votingDays = 1;
    options.botsJudgeGuilty = true;
    options.targetLists = true;
    options.SetAllPhaseSeconds(2);
    // Long enough for the lobby to seat every figure before it ends, as a real lobby fills.
    options.lobbySeconds = 6;
    if (!client.Start(error, options)) {
      state.SkipWithError(error.c_str());
      return;
    }
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    int frames = 0, overBudget = 0, overWatch = 0;
    std::string longestCause;
    const auto deadline = Clock::now() + std::chrono::minutes(5);
    while (client.Scripted().GamesFinished() < 1 && Clock::now() < deadline) {
      const auto start = Clock::now();
      client.Frame();
      if (window) window->Draw();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      ++frames;
      if (ms > kFrameBudgetMs) {
        ++overBudget;
        std::fprintf(stderr, "frame %d, phase %s: %.1f ms, %s\n", frames, PhaseNow().c_str(), ms, CauseOfTheFrame().c_str());
      }
      if (ms > platform::SlowFrameWatch::kLimitSeconds * 1000) ++overWatch;
      if (ms > longest) longest = ms, longestCause = CauseOfTheFrame();
      if (window) window->gl.renderer->Finish();
      client.ServerTurn();
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    if (client.Scripted().GamesFinished() < 1) state.SkipWithError("the scripted game did not finish in five minutes");
    state.counters["frames"] = frames;
    state.counters["longest_ms"] = longest;
    state.counters["over_16_6ms"] = overBudget;
    state.counters["over_50ms"] = overWatch;
    state.SetLabel("longest: " + longestCause);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeGameFrames)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
