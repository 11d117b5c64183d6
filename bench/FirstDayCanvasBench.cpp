// The frame in which a 15-player game leaves its lobby for the first day, on the phone layout
// the client uses: the canvas manager's rules make the day's canvases (about twenty: the
// player list, role card, role list and graveyard, clock, header, dock menu, will, death note,
// notepad, ...), their panels wake, and the UI pass lays them out.
//
//   BM_FirstDayFrame/0   nothing built ahead: every canvas is built in that frame
//   BM_FirstDayFrame/1   the manager built the day's canvases while the lobby waited, one a
//                        frame, so the first day's frame only wakes them
//
// Each repetition starts in a settled lobby (the lobby's frames untimed), times the one frame
// of the phase change with the UI pass after it, then goes back to the lobby untimed. The
// counters say how many canvases the frame made or woke, how many were built ahead, the slowest
// settled lobby frame (with the manager building ahead: what the building costs a frame
// instead), and the phase change's frame in three parts: the canvas rules (building or waking),
// the engine frame (the panels' starts) and the UI pass.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "client/chat/ChatInstall.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudInstall.h"
#include "client/roles/RolesInstall.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/GameCanvasTable.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/FinishedStartup.h"

namespace {

struct Lobby : chattest::ChatFixture {
  explicit Lobby(bool prepareAhead) {
    WaitConditionSeams::SetServiceStartup(&startup);
    platform::FontLibrary::Global().RegisterBundledFonts(platform::content::DefaultContentRoot());
    Service::Home().Interface().Init();
    InstallChat();
    InstallRoles();
    InstallHud();
    for (int32_t seat = 0; seat < 15; ++seat) Seat(seat, "Player" + std::to_string(seat + 1), "account");
    sim()->myPosition = 4;
    auto identity = std::make_shared<PlayerIdentityData>();
    identity->position = 4;
    identity->role = Role::SHERIFF;
    GameModelWrites::Of(sim()->myIdentity).Set(identity);
    input.SetScreen(1600, 1200);
    manager = platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    manager->isPhoneLayout = [] { return true; };
    manager->prepareAhead = prepareAhead;
    made = GameCanvasManager::OnCanvasChanged().Subscribe([this](std::string_view, bool shown) { changes += shown; });
    Frames(2);
    for (int32_t seat = 0; seat < 15; ++seat) AnnounceSeat(seat);
  }
  ~Lobby() override { WaitConditionSeams::SetServiceStartup(nullptr); }
  void TestBody() override {}

  // The lobby's frames until the manager has nothing left to build ahead; the slowest of them
  // once the lobby's own canvases have started (the frames that build ahead among them).
  double SettleInTheLobby() {
    SetGamePhase(GamePhase::LOBBY);
    for (int i = 0; i < 3; ++i) Frame();
    double worst = 0;
    for (int i = 0; i < 80; ++i) {
      const auto start = std::chrono::steady_clock::now();
      Frame();
      platform::UiFrame::BuildDrawList(list);
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return worst;
  }

  [[gnu::noinline]] void FirstDayFrame() {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    const auto t0 = Clock::now();
    SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DISCUSSION);
    const auto t1 = Clock::now();
    Frame();
    const auto t2 = Clock::now();
    platform::UiFrame::BuildDrawList(list);
    const auto t3 = Clock::now();
    rulesMs += ms(t0, t1), frameMs += ms(t1, t2), passMs += ms(t2, t3);
  }
  double rulesMs = 0, frameMs = 0, passMs = 0;

  testsupport::FinishedStartup startup;
  GameCanvasManager* manager = nullptr;
  platform::Subscription made;
  int changes = 0;
  platform::DrawList list;
};

void BM_FirstDayFrame(benchmark::State& state) {
  Lobby lobby(state.range(0) != 0);
  double worstLobbyFrame = 0;
  int made = 0;
  size_t ahead = 0;
  for (auto _ : state) {
    state.PauseTiming();
    worstLobbyFrame = std::max(worstLobbyFrame, lobby.SettleInTheLobby());
    ahead = lobby.manager->PreparedCount();
    lobby.changes = 0;
    state.ResumeTiming();
    lobby.FirstDayFrame();
    state.PauseTiming();
    made = lobby.changes;
    state.ResumeTiming();
  }
  if (made == 0) state.SkipWithError("the first day made no canvas");
  state.counters["canvases"] = made;
  state.counters["built_ahead"] = static_cast<double>(ahead);
  state.counters["worst_lobby_ms"] = worstLobbyFrame;
  state.counters["rules_ms"] = lobby.rulesMs / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = lobby.frameMs / static_cast<double>(state.iterations());
  state.counters["pass_ms"] = lobby.passMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstDayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
