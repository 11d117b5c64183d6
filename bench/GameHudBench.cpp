// The game scene's HUD at its busiest, built by the program's own canvas templates: a
// 15-player day's discussion on a desktop screen, with the chat window full, the players' list
// (in the day the role list and graveyard canvas; the lobby's player list canvas is gone), the
// role card, the clock and the dock. A frame here is the UI pass the window runs after
// every engine frame (layout of what is dirty, the draw list):
//
//   BM_GameHudNothingDirty      the pass over a HUD where nothing changed
//   BM_GameHudEverythingDirty   every label's text changed and every graphic re-meshed
//   BM_GameHudEngineFrame       a whole frame: the HUD's components, then the pass
//
// The run fails when the HUD did not build (a canvas missing, no text laid out, the inline
// sprite sheets missing).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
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
#include "platform/ui/Graphic.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"
#include "tests/support/FinishedStartup.h"

namespace {

// The chat tests' world (engine, services, the mention settings) with the HUD, chat and role
// folders installed and the canvas manager on the scene, in the day's discussion.
struct World : chattest::ChatFixture {
  World() {
    WaitConditionSeams::SetServiceStartup(&startup);
    // The inline sprite sheets the names' numbers and the role icons name, as the client loads
    // them: without them every label with a sprite lays out a warning instead of the sprite.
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
    std::vector<std::shared_ptr<ChatLogMessage>> lines;
    for (int i = 0; i < 120; ++i) lines.push_back(Line(i));
    GameModelWrites::Of(sim()->chatMessages).SetQuietly(lines);
    input.SetScreen(1600, 1200);
    manager = platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    manager->isPhoneLayout = [] { return false; };
    Frames(2);
    store().gameInfo.Data->playPhaseTimeRemaining = 45;
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    for (int32_t seat = 0; seat < 15; ++seat) AnnounceSeat(seat);
    // Canvases made with the phase start their panels over the next frames.
    Frames(5);
  }
  ~World() override { WaitConditionSeams::SetServiceStartup(nullptr); }
  void TestBody() override {}

  static std::shared_ptr<ChatLogMessage> Line(int i) {
    std::string text = "line " + std::to_string(i) + " for [[@" + std::to_string((i + 3) % 15 + 1) + "]]";
    if (i % 3 == 0) text += " about [[#17]] and more words";
    auto entry = std::make_shared<ChatLogChatMessageEntry>(i % 15, true, text);
    entry->showInChat = entry->showInChatLog = true;
    return std::make_shared<ChatLogMessage>(std::move(entry));
  }

  testsupport::FinishedStartup startup;
  GameCanvasManager* manager = nullptr;
};

struct Hud {
  World world;
  platform::DrawList list;
  std::vector<platform::TextLabel*> labels;
  std::vector<std::string> texts;
  std::vector<platform::Graphic*> graphics;
  bool variant = false;
  std::string fault;

  Hud() {
    static const bool fonts =
        platform::FontLibrary::Global().RegisterBundledFonts(platform::content::DefaultContentRoot()) == 2;
    if (!fonts) {
      fault = "the shipped fonts are missing from " + platform::content::DefaultContentRoot();
      return;
    }
    platform::UiFrame::BuildDrawList(list);
    for (const HudCanvas c : {HudCanvas::PooledChatElementsCanvas, HudCanvas::RoleListAndGraveyardElementsCanvas,
                              HudCanvas::RoleCardElementsCanvas, HudCanvas::TimerElementsCanvas,
                              HudCanvas::DockElementsCanvas})
      if (!world.manager->Instance(c, false)) fault += "no " + HudCanvasKey(c, false) + "; ";
    platform::UiFrame::ForEachGraphic([&](const platform::UiFrame::Visit& v) {
      graphics.push_back(&v.graphic);
      if (auto* label = dynamic_cast<platform::TextLabel*>(&v.graphic)) {
        labels.push_back(label);
        texts.push_back(label->text());
      }
    });
    if (!platform::InlineSpriteAssets::Find("PlayerNumbers")) fault += "the inline sprite sheets did not load; ";
    if (Glyphs() < 500) fault += "only " + std::to_string(Glyphs()) + " glyphs laid out; ";
  }

  // Out of line, so a profile can collect the measured frames alone
  // (valgrind --tool=callgrind --toggle-collect='*Hud::Frame*').
  [[gnu::noinline]] void Frame() { platform::UiFrame::BuildDrawList(list); }

  // Every label's text changes (one character more, then back) and every graphic re-meshes.
  // Out of line like Frame, for the same profile.
  [[gnu::noinline]] void MakeEverythingDirty() {
    variant = !variant;
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(variant ? texts[i] + "." : texts[i]);
    for (platform::Graphic* g : graphics) g->SetVerticesDirty();
  }

  size_t Glyphs() {
    size_t n = 0;
    for (platform::TextLabel* l : labels) n += l->textInfo().glyphs.size();
    return n;
  }
};

void Report(benchmark::State& state, Hud& hud, uint64_t allocations) {
  state.counters["graphics"] = static_cast<double>(hud.graphics.size());
  state.counters["labels"] = static_cast<double>(hud.labels.size());
  state.counters["glyphs"] = static_cast<double>(hud.Glyphs());
  state.counters["quads"] = static_cast<double>(hud.list.size());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

bool Refuses(benchmark::State& state, const Hud& hud) {
  if (hud.fault.empty()) return false;
  state.SkipWithError(("the game HUD did not build: " + hud.fault).c_str());
  return true;
}

enum class FrameKind {
  NothingDirty,     // the pass alone
  EverythingDirty,  // every label and graphic changed, then the pass (both timed)
  EngineFrame,      // the HUD's components, then the pass
};

void MeasureFrames(benchmark::State& state, FrameKind kind) {
  Hud hud;
  if (Refuses(state, hud)) return;
  uint64_t allocations = 0;
  const uint32_t atlasBefore = platform::GlyphAtlas::Shared().generation();
  for (auto _ : state) {
    if (kind == FrameKind::EverythingDirty) hud.MakeEverythingDirty();
    const uint64_t before = bench::Allocations();
    if (kind == FrameKind::EngineFrame) hud.world.Frame();
    hud.Frame();
    allocations += bench::Allocations() - before;
  }
  Report(state, hud, allocations);
  // A full glyph atlas starts over and every label re-meshes: a frame that keeps filling it
  // measures the atlas, not the HUD.
  state.counters["atlas_resets"] = static_cast<double>(platform::GlyphAtlas::Shared().generation() - atlasBefore);
}

void BM_GameHudNothingDirty(benchmark::State& state) { MeasureFrames(state, FrameKind::NothingDirty); }
void BM_GameHudEverythingDirty(benchmark::State& state) { MeasureFrames(state, FrameKind::EverythingDirty); }
void BM_GameHudEngineFrame(benchmark::State& state) { MeasureFrames(state, FrameKind::EngineFrame); }
BENCHMARK(BM_GameHudNothingDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameHudEverythingDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameHudEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
